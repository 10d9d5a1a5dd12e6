#include "checker_output.h"

#include <string_view>

#include "cp850_utf8.h"

namespace adapter {

namespace {

// Splits at any line end (CR LF, LF or a lone CR), so that output in another
// form still reaches the jury; false when it is not CR LF lines.
bool splitLines(std::string_view bytes, std::vector<std::string>& lines) {
  bool crLfLines = true;
  while (!bytes.empty()) {
    std::size_t end = bytes.find_first_of("\r\n");
    lines.push_back(cp850ToUtf8(bytes.substr(0, end)));
    if (end == std::string_view::npos) return false;
    if (bytes.substr(end, 2) == "\r\n") {
      ++end;
    } else {
      crLfLines = false;
    }
    bytes.remove_prefix(end + 1);
  }
  return crLfLines;
}

}  // namespace

CheckerOutput readOutput(const checker_run::CheckerRun& run) {
  const std::string_view output = run.output;
  CheckerOutput read;
  const bool checkerLines = splitLines(output.substr(0, run.reportStart), read.lines);
  const bool reportLines = splitLines(output.substr(run.reportStart), read.report);
  read.crLfLines = checkerLines && reportLines;
  return read;
}

}  // namespace adapter
