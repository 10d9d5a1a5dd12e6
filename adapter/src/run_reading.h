#pragma once
// A checker's run read once, before any judgement: its output as lines, the
// run-time error report that ends them if there is one, and how it ended.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "checker_run.h"
#include "report_lines.h"

namespace adapter {

struct RunReading {
  enum class Form {
    notRun,     // the checker could not be run, or its output was cut: see failure
    signalled,  // ended by signal `code`
    notLines,   // output that is not lines each ended by CR LF
    lines,      // the checker's lines, the last of them a report's when it has one
  };
  Form form = Form::notRun;
  std::string failure;
  int code = 0;
  // UTF-8, without their line ends. Output that is not CR LF lines is split
  // at any line end (CR LF, LF or a lone CR), for the jury to see.
  std::vector<std::string> lines;
  std::optional<RunErrorReport> report;

  // The lines before the report; all of them when there is none.
  std::span<const std::string> verdictLines() const;
};

RunReading readRun(const CheckerRun& run);

// "exit code N" or "signal N (SIGNAME)".
std::string endingText(const RunReading& reading);

}  // namespace adapter
