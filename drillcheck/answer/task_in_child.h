#pragma once
// The task read exactly as drillcheck reads it, by the checker's own readTask.
// That ends its process with a run-time error wherever the checker would, so
// it runs in a child process, inside the checker's run-time frame.

#include "drill_task.h"

namespace drillcheck {

// 0 when the task at `path` (empty: standard input) is read into `task`;
// otherwise the run-time error number the checker ends with on it, or -1 when
// the child could not be run or ended in another way.
int readTaskAsTheChecker(const char* path, DrillTask& task);

}  // namespace drillcheck
