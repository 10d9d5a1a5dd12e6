#pragma once
// A checker's output read once: its own lines, up to the run-time error
// report where it has one, and the report's lines, in UTF-8. The run says
// where the report begins; nothing here reads the report's form.

#include <string>
#include <vector>

#include "checker_run.h"

namespace adapter {

struct CheckerOutput {
  // Every line ends with CR LF and none holds a CR or LF of its own.
  bool crLfLines = true;
  std::vector<std::string> lines;   // the checker's own, without their line ends
  std::vector<std::string> report;  // the run-time error report's
};

CheckerOutput readOutput(const checker_run::CheckerRun& run);

}  // namespace adapter
