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

// Written as C++17, as the one-file form is built.
bool hasHead(std::string_view text, std::string_view head) {
  return text.substr(0, head.size()) == head;
}
bool hasTail(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// The written line that stands for the recorded one at the start of
// `written`, which it then leaves; none when it is another.
std::optional<std::string_view> takeLine(std::string_view& written, const RecordedLine& recorded) {
  const std::string_view text = recorded.text;
  std::size_t length = text.size();
  if (recorded.nameAt != std::string::npos) {
    length = written.find("\r\n");
    if (length == std::string_view::npos || length < text.size() ||
        !hasHead(written, text.substr(0, recorded.nameAt)) ||
        !hasTail(written.substr(0, length), text.substr(recorded.nameAt))) {
      return std::nullopt;
    }
  } else if (!hasHead(written, text)) {
    return std::nullopt;
  }
  if (written.substr(length, 2) != "\r\n") return std::nullopt;
  const std::string_view line = written.substr(0, length);
  written.remove_prefix(length + 2);
  return line;
}

// The report's lines into `lines`; false when they are not CR LF lines.
bool splitReport(const checker_run::CheckerRun& run, std::vector<std::string>& lines) {
  const bool crLfLines = splitLines(std::string_view(run.output).substr(run.reportStart), lines);
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return crLfLines;
}

}  // namespace

CheckerOutput readOutput(const checker_run::CheckerRun& run) {
  CheckerOutput read;
  const bool checkerPart =
      splitLines(std::string_view(run.output).substr(0, run.reportStart), read.lines);
  const bool reportPart = splitReport(run, read.report);
  read.crLfLines = checkerPart && reportPart;
  return read;
}

std::optional<std::vector<std::string>> reportLines(const checker_run::CheckerRun& run) {
  std::vector<std::string> lines;
  if (!splitReport(run, lines)) return std::nullopt;
  return lines;
}

std::optional<std::vector<std::string>> glossedLines(const checker_run::CheckerRun& run,
                                                     const RecordedLines& recorded) {
  std::string_view written = std::string_view(run.output).substr(0, run.reportStart);
  std::vector<std::string> lines;
  lines.reserve(recorded.count);
  for (std::size_t i = 0; i < recorded.count; ++i) {
    const RecordedLine& r = recorded.lines[i];
    // A line is recorded before it is written, so a run-time error (a stack
    // overflow in the number's text) may cut the last one.
    if (written.empty() && i + 1 == recorded.count && run.errorNumber != 0) break;
    const auto line = takeLine(written, r);
    if (!line) return std::nullopt;
    std::string& glossed = lines.emplace_back();
    glossed.reserve(line->size() + line->size() / 2 + 2 + r.gloss.size());
    appendCp850AsUtf8(glossed, *line);
    glossed += ": ";
    glossed += r.gloss;
  }
  if (!written.empty()) return std::nullopt;
  return lines;
}

}  // namespace adapter
