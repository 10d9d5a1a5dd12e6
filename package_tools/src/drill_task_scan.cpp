#include "drill_task_scan.h"

#include "checker_run.h"
#include "checkrt/frame.h"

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
  // The run-time error report is the checker's text; the caller names the
  // error's number. An empty task path reads this process's standard input.
  const adapter::CheckerRun run =
      adapter::runChecker({"drillcheck", scanMain}, path, adapter::AnswerSource{});
  return {taskRead, run.exitCode};
}

}  // namespace package_tools
