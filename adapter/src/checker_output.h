#pragma once
// A checker's output read once: its own lines, up to the run-time error
// report where it has one, and the report's lines, in UTF-8. The run says
// where the report begins; nothing here reads the report's form. The
// checker's own lines are known from its record: they are the checker's
// report only when they are, byte for byte, the lines the record says it
// wrote.

#include <optional>
#include <string>
#include <vector>

#include "checker_run.h"

namespace adapter {

struct CheckerOutput {
  // Every line ends with CR LF and none holds a CR or LF of its own.
  bool crLfLines = true;
  std::vector<std::string> lines;  // the checker's own, without their line ends
  // The run-time error report's, without the empty line that closes it.
  std::vector<std::string> report;
};

CheckerOutput readOutput(const checker_run::CheckerRun& run);

// The report's lines alone, as readOutput has them; none when they are not
// CR LF lines.
std::optional<std::vector<std::string>> reportLines(const checker_run::CheckerRun& run);

// A line the record says the checker wrote: its bytes in code page 850,
// without the line end, and what it means, for the jury. The usage line
// holds the program's name as it was called, which no record keeps: it
// stands at nameAt, between the text's two parts.
struct RecordedLine {
  std::string text;
  std::string gloss;
  std::size_t nameAt = std::string::npos;
};

// The lines a record says were written, in their order: four at most (the
// tour checker's three warnings and its verdict). Held in place: a check
// builds one.
struct RecordedLines {
  RecordedLine lines[4];
  std::size_t count = 0;

  void add(RecordedLine line) { lines[count++] = std::move(line); }
};

// The checker's lines, each in UTF-8 with its gloss, when the output before
// the report is exactly the recorded lines, each ended by CR LF (after a
// run-time error, the last may be missing); none when it is anything else.
std::optional<std::vector<std::string>> glossedLines(const checker_run::CheckerRun& run,
                                                     const RecordedLines& recorded);

}  // namespace adapter
