#include "judge_errors.h"

namespace adapter {

namespace {

// Output that is no report can be any size; the jury sees its beginning.
constexpr std::size_t evidenceLines = 100;
constexpr std::size_t evidenceLineBytes = 400;

std::string shortened(std::string line) {
  if (line.size() <= evidenceLineBytes) return line;
  std::size_t end = evidenceLineBytes;
  // Cut before a UTF-8 continuation byte's sequence, never inside it.
  while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
  line.resize(end);
  return line + " …";
}

}  // namespace

Judgement judgeError(const std::string& reason, std::vector<std::string> evidence) {
  Judgement j;
  j.verdict = Verdict::judgeError;
  j.message = "judge error: " + reason;
  j.juryLines.push_back(j.message);
  for (std::size_t i = 0; i < evidence.size() && i < evidenceLines; ++i) {
    j.juryLines.push_back(shortened(std::move(evidence[i])));
  }
  if (evidence.size() > evidenceLines) {
    j.juryLines.push_back("… and " + std::to_string(evidence.size() - evidenceLines) +
                          " more lines");
  }
  return j;
}

Judgement unknownOutput(const RunReading& reading, std::span<const VerdictLine> patterns) {
  return judgeError("the checker's output (" + endingText(reading) + ") is not one of its reports",
                    glossedLines(patterns, reading.lines));
}

Judgement taskOrEnvironmentFault(int number, std::vector<std::string> evidence) {
  return judgeError("run-time error " + std::to_string(number) + " (" +
                        std::string(runErrorMeaning(number)) +
                        "): the task input or the environment is at fault",
                    std::move(evidence));
}

std::optional<Judgement> unreadableRun(const RunReading& reading) {
  switch (reading.form) {
    case RunReading::Form::notRun:
      return judgeError("the checker could not be run: " + reading.failure, {});
    case RunReading::Form::signalled:
      return judgeError("the checker was ended by " + endingText(reading), reading.lines);
    case RunReading::Form::notLines:
      return judgeError(
          "the checker's output (" + endingText(reading) + ") is not lines ending in CR LF",
          reading.lines);
    case RunReading::Form::lines:
      break;
  }
  return std::nullopt;
}

std::vector<std::string> glossedReport(const RunReading& reading) {
  std::vector<std::string> out(
      reading.lines.begin() + static_cast<std::ptrdiff_t>(reading.report->firstLine),
      reading.lines.end());
  out[0] += ": run-time error " + std::to_string(reading.report->number) + ", " +
            std::string(runErrorMeaning(reading.report->number));
  return out;
}

}  // namespace adapter
