#pragma once
// The run-time error report that ends a checker's lines when it has one, and
// the meaning of its number.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace adapter {

struct RunErrorReport {
  int number;             // the run-time error's number
  std::size_t firstLine;  // index of its "Runtime error" line
};

// The report at the end of the lines: "Runtime error N at 0xHHHHHHHH", the
// location line, any back-trace lines, then an empty line, and nothing after.
std::optional<RunErrorReport> findRunErrorReport(const std::vector<std::string>& lines);

// A line of the form of a report's: its first line or a location line. Such
// lines carry code addresses, which no team is shown.
bool isReportLine(std::string_view line);

// The run-time errors an answer's text can cause.
inline constexpr int malformedNumber = 106;  // a number of the wrong form
inline constexpr int floatOverflow = 205;    // a real beyond the range of a double

// The meaning of a run-time error's number, for the jury.
std::string_view runErrorMeaning(int number);

}  // namespace adapter
