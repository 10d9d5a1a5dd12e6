#include "drill_task_scan.h"

#include "checker_run.h"
#include "checkrt/arguments.h"

namespace package_tools {

using drillcheck::DrillTask;

namespace {

// The main routine takes no arguments.
DrillTask* scannedTask = nullptr;
bool taskRead = false;

void scanMain() {
  drillcheck::readTask(*scannedTask, checkrt::argText(1));
  taskRead = true;
  drillcheck::computeOptimalTime(*scannedTask);
}

}  // namespace

TaskScan scanTaskAsTheChecker(const char* path, DrillTask& task) {
  scannedTask = &task;
  taskRead = false;
  using checker_run::CheckFile;
  // The run-time error report is the checker's text; the caller names the
  // error's number. An empty task path reads this process's standard input.
  const CheckFile taskFile = *path == '\0' ? CheckFile::standardInput() : CheckFile::atPath(path);
  const checker_run::CheckerRun run =
      checker_run::runChecker({"drillcheck", scanMain}, taskFile, CheckFile::ofBytes(""));
  return {taskRead, run.exitCode, run.failure};
}

}  // namespace package_tools
