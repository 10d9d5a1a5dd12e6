// The drilling checker: exactly one line and exit 0, the verdict in the text.
// A run-time error arises only while the task input is read (or the usage line
// is written), so it is never the answer's fault.

#include "judge_errors.h"
#include "judgement.h"

namespace adapter {

namespace {

std::string holeReadText(const AnswerToken& token, const std::string& what) {
  if (token.bytes.empty()) return "the output ends before " + what;
  return what + ", " + tokenText(token) + ", is not an integer";
}

// The line's words with the figures that explain it, when they are those of
// the line.
std::string drillMessage(const MatchedLine& matched, const DrillFacts& facts) {
  const Figures kind = matched.pattern->figures;
  if (kind == Figures::none || !facts.figures) return matched.team;
  const std::optional<DrillFigures> figures = facts.figures();
  if (!figures) return matched.team;
  const DrillFigures& f = *figures;
  switch (kind) {
    case Figures::drillTime:
      if (f.failedRead >= 0 || f.answerTime <= f.optimalTime) break;
      return "the holes are valid, but their drilling time " + std::to_string(f.answerTime) +
             " is more than the least time " + std::to_string(f.optimalTime);
    case Figures::holeCount:
      if (f.failedRead != 0) break;
      if (f.failedToken.bytes.empty()) return "the output is empty";
      return holeReadText(f.failedToken, "the hole count");
    case Figures::holeCountRange:
      if (f.failedRead >= 0 || (f.holeCount >= 0 && f.holeCount <= f.blockCount - 1)) break;
      return "the hole count " + std::to_string(f.holeCount) +
             " is not within 0 to N-1 = " + std::to_string(f.blockCount - 1);
    case Figures::holeRead:
      if (std::to_string(f.failedRead) != matched.fields[0]) break;
      return holeReadText(f.failedToken, "hole " + matched.fields[0]);
    case Figures::none:
    case Figures::surplusLines:
    case Figures::lengths:
      break;
  }
  return matched.team;
}

}  // namespace

Judgement judgeDrillRun(const CheckerRun& run, const DrillFacts& facts) {
  const RunReading reading = readRun(run);
  if (auto unreadable = unreadableRun(reading)) return *unreadable;
  const auto& lines = reading.lines;
  if (reading.report) {
    if (reading.report->number != reading.code || reading.report->firstLine != 0) {
      return unknownOutput(reading, drillLines());
    }
    return taskOrEnvironmentFault(reading.report->number, glossedReport(reading));
  }
  if (reading.code != 0 || lines.size() != 1) return unknownOutput(reading, drillLines());
  const auto matched = matchLine(drillLines(), lines[0]);
  if (!matched) return unknownOutput(reading, drillLines());
  Judgement j;
  switch (matched->pattern->role) {
    case LineRole::accepted:
      j.verdict = Verdict::accepted;
      break;
    case LineRole::wrongAnswer:
      j.verdict = Verdict::wrongAnswer;
      break;
    case LineRole::presentationError:
      j.verdict = Verdict::presentationError;
      break;
    case LineRole::judgeError:
    case LineRole::usage:
    case LineRole::warning:
      return judgeError(matched->glossed, {});
  }
  j.message = drillMessage(*matched, facts);
  j.checkerLines = {matched->glossed};
  j.juryLines = j.checkerLines;
  return j;
}

}  // namespace adapter
