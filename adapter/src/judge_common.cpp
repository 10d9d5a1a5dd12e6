/*
 * Builds the judge errors and the jury's evidence for runs that give no usable report.
 * unreadableRun screens a run first; unknownOutput and taskOrEnvironmentFault cover runs that pass
 * it but still cannot be blamed on the answer. All of them end in judgeError, which limits the
 * evidence by lines and by bytes. Raw output goes through outputForJury first, so the shortening
 * works on UTF-8 text.
 */
#include "judge_common.h"

#include <signal.h>
#include <string.h>

#include "cp850_utf8.h"

namespace adapter {

namespace {

// Output that is no report can be any size; the jury sees its beginning.
constexpr std::size_t evidenceLines = 100;
// Limits the kept text, not the result: the added space and ellipsis take four more bytes.
constexpr std::size_t evidenceLineBytes = 400;

std::string shortened(std::string line) {
  if (line.size() <= evidenceLineBytes) return line;
  // The line is longer than the limit here, so line[end] exists. If a three-byte character starts
  // at byte 399, end steps back from 400 to 399 and the character is dropped whole.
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
  j.summary = "judge error: " + reason;
  j.juryLines.push_back(j.summary);
  // Moving a line out leaves the vector's size as it was, so the count of omitted lines below
  // stays right: 130 lines give the summary, 100 lines and "… and 30 more lines".
  for (std::size_t i = 0; i < evidence.size() && i < evidenceLines; ++i) {
    j.juryLines.push_back(shortened(std::move(evidence[i])));
  }
  if (evidence.size() > evidenceLines) {
    j.juryLines.push_back("… and " + std::to_string(evidence.size() - evidenceLines) +
                          " more lines");
  }
  return j;
}

std::string endingText(const CheckerRun& run) {
  if (!run.signalled) return "exit code " + std::to_string(run.code);
#if defined(__GLIBC__)
  // The code is a signal number here. glibc gives the name without its SIG prefix, or null for a
  // number it does not know, and then the number stands alone.
  const char* name = ::sigabbrev_np(run.code);
#else
  const char* name = nullptr;
#endif
  return "signal " + std::to_string(run.code) + (name ? std::string(" (SIG") + name + ")" : "");
}

std::vector<std::string> outputForJury(std::string_view output) {
  std::vector<std::string> lines;
  while (!output.empty()) {
    std::size_t end = output.find_first_of("\r\n");
    // Without a line end, end is npos and substr takes all that is left.
    const std::string_view line = output.substr(0, end);
    lines.push_back(cp850ToUtf8(line));
    if (end == std::string_view::npos) break;
    // Counts CR LF as one ending, else each would add an empty line. "a\r\n\rb" gives "a", an
    // empty line and "b".
    if (output.substr(end, 2) == "\r\n") ++end;
    output.remove_prefix(end + 1);
  }
  return lines;
}

Judgement unknownOutput(const CheckerRun& run, std::span<const VerdictLine> patterns,
                        const std::vector<std::string>& lines) {
  return judgeError("the checker's output (" + endingText(run) + ") is not one of its reports",
                    glossedLines(patterns, lines));
}

Judgement taskOrEnvironmentFault(int number, std::vector<std::string> evidence) {
  return judgeError("run-time error " + std::to_string(number) + " (" +
                        std::string(runErrorMeaning(number)) +
                        "): the task input or the environment is at fault",
                    std::move(evidence));
}

std::optional<Judgement> unreadableRun(const CheckerRun& run) {
  // The order matters: a run that never started has no ending or output to look at, and a signal
  // is named before the output's form is questioned.
  if (!run.started()) return judgeError("the checker could not be run: " + run.failure, {});
  if (run.signalled) {
    return judgeError("the checker was ended by " + endingText(run), outputForJury(run.output));
  }
  if (!splitReportLines(run.output)) {
    return judgeError("the checker's output (" + endingText(run) + ") is not lines ending in CR LF",
                      outputForJury(run.output));
  }
  return std::nullopt;
}

std::vector<std::string> glossedReport(const std::vector<std::string>& lines,
                                       const RunErrorReport& report) {
  // report.firstLine must be the index of an existing line, as out[0] is extended without a check.
  std::vector<std::string> out(lines.begin() + static_cast<std::ptrdiff_t>(report.firstLine),
                               lines.end());
  out[0] += ": run-time error " + std::to_string(report.number) + ", " +
            std::string(runErrorMeaning(report.number));
  return out;
}

std::vector<std::string> glossedLines(std::span<const VerdictLine> patterns,
                                      const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const auto& line : lines) {
    const auto matched = matchLine(patterns, line);
    // Each input line gives one output line, in the same order.
    out.push_back(matched ? matched->glossed : line);
  }
  return out;
}

}  // namespace adapter
