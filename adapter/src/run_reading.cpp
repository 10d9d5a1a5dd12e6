#include "run_reading.h"

#include "cp850_utf8.h"

namespace adapter {

namespace {

// The few signals a host may end a process with, by name; any other by number.
const char* signalName(int number) {
  switch (number) {
    case 6:
      return "SIGABRT";
    case 8:
      return "SIGFPE";
    case 9:
      return "SIGKILL";
    case 11:
      return "SIGSEGV";
    case 15:
      return "SIGTERM";
    default:
      return nullptr;
  }
}

// One pass over the output: its lines, and whether each ended with CR LF and
// none holds a CR or LF of its own.
bool splitLines(std::string_view output, std::vector<std::string>& lines) {
  bool crLfLines = true;
  while (!output.empty()) {
    std::size_t end = output.find_first_of("\r\n");
    lines.push_back(cp850ToUtf8(output.substr(0, end)));
    if (end == std::string_view::npos) return false;
    if (output.substr(end, 2) == "\r\n") {
      ++end;
    } else {
      crLfLines = false;
    }
    output.remove_prefix(end + 1);
  }
  return crLfLines;
}

}  // namespace

std::span<const std::string> RunReading::verdictLines() const {
  return std::span<const std::string>(lines).first(report ? report->firstLine : lines.size());
}

RunReading readRun(const CheckerRun& run) {
  RunReading reading;
  reading.code = run.code;
  if (!run.started()) {
    reading.failure = run.failure;
    return reading;
  }
  const bool crLfLines = splitLines(run.output, reading.lines);
  if (run.signalled) {
    reading.form = RunReading::Form::signalled;
  } else if (!crLfLines) {
    reading.form = RunReading::Form::notLines;
  } else {
    reading.form = RunReading::Form::lines;
    reading.report = findRunErrorReport(reading.lines);
  }
  return reading;
}

std::string endingText(const RunReading& reading) {
  if (reading.form != RunReading::Form::signalled) {
    return "exit code " + std::to_string(reading.code);
  }
  const char* name = signalName(reading.code);
  return "signal " + std::to_string(reading.code) + (name ? std::string(" (") + name + ")" : "");
}

}  // namespace adapter
