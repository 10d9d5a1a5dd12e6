#pragma once
// Reading a checker's standard output back as the lines it wrote: every line
// ends with CR LF, and a run-time error report, when there is one, ends it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace adapter {

// The lines, converted to UTF-8, without their CR LF; none when any byte
// stands after the last CR LF or a line holds a CR or LF of its own.
std::optional<std::vector<std::string>> splitReportLines(std::string_view output);

struct RunErrorReport {
  int number;             // the run-time error's number
  std::size_t firstLine;  // index of its "Runtime error" line
};

// The report at the end of the lines: "Runtime error N at 0xHHHHHHHH", the
// location line, any back-trace lines, then an empty line, and nothing after.
std::optional<RunErrorReport> findRunErrorReport(const std::vector<std::string>& lines);

// The run-time errors an answer's text can cause.
inline constexpr int malformedNumber = 106;  // a number of the wrong form
inline constexpr int floatOverflow = 205;    // a real beyond the range of a double

// The meaning of a run-time error's number, for the jury.
std::string_view runErrorMeaning(int number);

// Field matchers for the verdict lines, as the report writes numbers.
bool isWrittenInteger(std::string_view text);  // -?(0|[1-9][0-9]*), 32-bit
bool isWrittenReal(std::string_view text);     // the 23-character text of a finite double

}  // namespace adapter
