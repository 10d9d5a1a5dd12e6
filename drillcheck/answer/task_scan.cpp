#include "task_scan.h"

#include "checkrt/frame.h"
#include "checkrt/hosted_run.h"

namespace drillcheck {

namespace {

// The main routine takes no arguments.
DrillTask* scannedTask = nullptr;
bool taskRead = false;

void scanMain() {
  readTask(*scannedTask, checkrt::argText(1));
  taskRead = true;
  computeOptimalTime(*scannedTask);
}

}  // namespace

TaskScan scanTaskAsTheChecker(const char* path, DrillTask& task) {
  scannedTask = &task;
  taskRead = false;
  char name[] = "drillcheck";
  char* argv[] = {name, const_cast<char*>(path), nullptr};
  // The run-time error report is the checker's text; the caller names the
  // error's number, so the report is kept only as far as this holds it.
  char report[1024];
  checkrt::HostedOutput output{report, sizeof report};
  // Without a path or bytes the run's standard input is this process's,
  // which an empty task path reads.
  const checkrt::HostedRun run =
      checkrt::runHosted(scanMain, 2, argv, checkrt::HostedInput{}, output);
  return {taskRead, run.exitCode};
}

}  // namespace drillcheck
