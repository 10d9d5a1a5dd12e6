#include "drill_task_scan.h"

#include "checker_run.h"
#include "checkrt/arguments.h"

namespace package_tools {

using drillcheck::DrillTask;

namespace {

// The checker's main routine takes no arguments, so the scan's task is its
// own, as drillcheck's is: the tables are 24 KB, not for the stack.
DrillTask scannedTask;
bool taskRead = false;

void scanMain() {
  drillcheck::readTask(scannedTask, checkrt::argText(1));
  taskRead = true;
  drillcheck::computeOptimalTime(scannedTask);
}

}  // namespace

TaskScan scanTaskAsTheChecker(const char* path) {
  taskRead = false;
  using checker_run::CheckFile;
  // The run-time error report is the checker's text; the caller names the
  // error's number. An empty task path reads this process's standard input.
  const CheckFile taskFile = *path == '\0' ? CheckFile::standardInput() : CheckFile::atPath(path);
  const checker_run::CheckerRun run =
      checker_run::runChecker({"drillcheck", scanMain}, taskFile, CheckFile::ofBytes(""));
  return {scannedTask, taskRead, run.exitCode, run.failure};
}

}  // namespace package_tools
