#pragma once
// The task read and scanned exactly as drillcheck does it: its own readTask
// and computeOptimalTime, run by the run-time library inside this process, so
// that a failing read ends that run with drillcheck's run-time error and
// comes back here.

#include <cstdint>
#include <string>

#include "drill_task.h"

namespace package_tools {

struct TaskScan {
  bool read = false;           // readTask returned
  std::uint16_t runError = 0;  // 0, or the run-time error the checker ends with
  std::string failure;         // why the scan could not be run; empty when it ran
};

// Reads the task at `path` (empty: standard input) into `task` and computes
// its optimal time.
TaskScan scanTaskAsTheChecker(const char* path, drillcheck::DrillTask& task);

}  // namespace package_tools
