#pragma once
// The task read and scanned exactly as drillcheck does it: its own readTask
// and computeOptimalTime, run by the run-time library inside this process, so
// that a failing read ends that run with drillcheck's run-time error and
// comes back here.

#include <cstdint>

#include "drill_task.h"

namespace package_tools {

struct TaskScan {
  bool read = false;           // readTask returned
  std::uint16_t runError = 0;  // 0, or the run-time error the checker ends with
};

// Reads the task at `path` (empty: standard input) into `task` and computes
// its optimal time.
TaskScan scanTaskAsTheChecker(const char* path, drillcheck::DrillTask& task);

}  // namespace package_tools
