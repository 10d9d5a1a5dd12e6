#pragma once
// The task read and scanned exactly as drillcheck does it: its own readTask
// and computeOptimalTime, run by the run-time library inside this process, so
// that a failing read ends that run with drillcheck's run-time error and
// comes back here.

#include <cstdint>
#include <string>

#include "checker_run.h"
#include "drill_task.h"

namespace package_tools {

struct TaskScan {
  const drillcheck::DrillTask& task;  // as the scan left it
  bool read = false;                  // readTask returned
  std::uint16_t exitCode = 0;         // 0, or the run-time error the checker ends with
  std::string failure;                // why the scan could not be run; empty when it ran
};

// Reads the task and computes its optimal time. The task lives until the
// next scan.
TaskScan scanTaskAsTheChecker(const checker_run::CheckFile& taskFile);

}  // namespace package_tools
