#include "drill_task_scan.h"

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

TaskScan scanTaskAsTheChecker(const checker_run::CheckFile& taskFile) {
  taskRead = false;
  // The run-time error report is the checker's text; the caller names the
  // error's number.
  const checker_run::CheckerRun run = checker_run::runChecker({"drillcheck", scanMain}, taskFile,
                                                              checker_run::CheckFile::ofBytes(""));
  return {scannedTask, taskRead, run.exitCode, run.failure};
}

}  // namespace package_tools
