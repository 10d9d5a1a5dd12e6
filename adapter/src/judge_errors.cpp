/*
 * Builds the judge errors, the judgements that blame the task, the host or the run and not the
 * answer, and the words they carry. judgeError lays out such a judgement; unknownOutput,
 * taskOrEnvironmentFault and, for a run that did not take place, notRun each pass it their own
 * reason. For the answer's file, hostReadFailure picks out a code or 0, and answerFileFault puts a
 * code into words. No state is kept between calls.
 */
#include "judge_errors.h"

#include "checker_output.h"
#include "checkrt/endings.h"
#include "checkrt/io_status.h"
#include "checkrt/run_error_meaning.h"

namespace adapter {

namespace {

// Output that is no report can be any size; the jury sees its beginning.
constexpr std::size_t evidenceLines = 100;
constexpr std::size_t evidenceLineBytes = 400;

// Each line of evidence is a line of the jury's message, never an empty one.
std::string shortened(std::string line) {
  if (line.empty()) return "(an empty line)";
  if (line.size() <= evidenceLineBytes) return line;
  // The line is longer than the limit here, so line[end] exists. With a three-byte character on
  // bytes 399 to 401, end steps back from 400 to 399 and the whole character is dropped.
  std::size_t end = evidenceLineBytes;
  // Cut before a UTF-8 continuation byte's sequence, never inside it.
  while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
  line.resize(end);
  return line + " …";
}

std::string exitCodeText(const checker_run::CheckerRun& run) {
  // Only the low eight bits are shown: 258 reads as 2.
  return "exit code " + std::to_string(run.exitCode & 0xFF);
}

}  // namespace

Judgement judgeError(const std::string& reason, std::vector<std::string> checkerLines,
                     std::vector<std::string> reportLines) {
  Judgement j;
  j.verdict = Verdict::judgeError;
  j.message = "judge error: " + reason;
  j.juryLines.push_back(j.message);
  // A copy, because the loop below empties the lines it shortens while the judgement keeps the
  // originals in full. The checker's lines come first, so a long output pushes the report's lines
  // out.
  std::vector<std::string> evidence = checkerLines;
  evidence.insert(evidence.end(), reportLines.begin(), reportLines.end());
  for (std::size_t i = 0; i < evidence.size() && i < evidenceLines; ++i) {
    j.juryLines.push_back(shortened(std::move(evidence[i])));
  }
  // Moving strings out leaves the vector's size as it was: 150 lines give 100 shown and "50 more
  // lines".
  if (evidence.size() > evidenceLines) {
    j.juryLines.push_back("… and " + std::to_string(evidence.size() - evidenceLines) +
                          " more lines");
  }
  j.checkerLines = std::move(checkerLines);
  j.reportLines = std::move(reportLines);
  return j;
}

std::string runErrorText(std::uint16_t number) {
  return "run-time error " + std::to_string(number) + " (" +
         std::string(checkrt::runErrorMeaning(number)) + ")";
}

std::optional<Judgement> notRun(const checker_run::CheckerRun& run) {
  if (!run.ran()) return judgeError("the checker could not be run: " + run.failure);
  return std::nullopt;
}

Judgement unknownOutput(const checker_run::CheckerRun& run) {
  CheckerOutput output = readOutput(run);
  const char* const what =
      output.crLfLines ? "is not one of its reports" : "is not lines ending in CR LF";
  return judgeError("the checker's output (" + exitCodeText(run) + ") " + what,
                    std::move(output.lines), std::move(output.report));
}

std::string answerFileFault(const AnswerName& answer, bool opened, std::uint16_t code) {
  return (opened ? "reading " + answer.words + " failed: " : answer.words + " cannot be read: ") +
         runErrorText(code);
}

std::uint16_t hostReadFailure(const checker_run::CheckerRun& run, std::uint16_t reported) {
  // With readFailure 5 and a reported ioBadNumber the result is 5; with readFailure 0 the same
  // report gives 0.
  const std::uint16_t failure = run.readFailure != 0 ? run.readFailure : reported;
  if (failure == checkrt::ioBadNumber || failure == checkrt::errorFloatOverflow) return 0;
  return failure;
}

Judgement taskOrEnvironmentFault(std::uint16_t number, std::vector<std::string> checkerLines,
                                 std::vector<std::string> reportLines) {
  return judgeError(runErrorText(number) + ": the task input or the environment is at fault",
                    std::move(checkerLines), std::move(reportLines));
}

std::vector<std::string> glossedReport(std::vector<std::string> lines, std::uint16_t number) {
  // An empty report has no first line to extend and is returned empty.
  if (!lines.empty()) {
    lines[0] += ": run-time error " + std::to_string(number) + ", " +
                std::string(checkrt::runErrorMeaning(number));
  }
  return lines;
}

}  // namespace adapter
