// The tour checker: exit 0 after "Korras" accepts, exit 1 after a rejection
// rejects; warnings may precede either. A run-time error is the answer's fault
// only for the numbers an answer can cause, and only when a second run on the
// same task with another answer (see second_answer.h) ends without one.

#include <charconv>

#include "judge_errors.h"
#include "judgement.h"

namespace adapter {

namespace {

constexpr std::size_t maxWarnings = 3;

bool answerCanCause(int number) {
  return number == malformedNumber || number == floatOverflow;
}

// Up to three warnings, the one about surplus lines last.
bool onlyWarnings(std::span<const std::string> lines) {
  if (lines.size() > maxWarnings) return false;
  bool surplusLines = false;
  for (const auto& line : lines) {
    const auto matched = matchLine(tourLines(), line);
    if (!matched || matched->pattern->role != LineRole::warning || surplusLines) return false;
    surplusLines = matched->pattern->figures == Figures::surplusLines;
  }
  return true;
}

std::string figureText(double value, int precision) {
  char text[40];
  const auto result =
      std::to_chars(text, text + sizeof text, value, std::chars_format::general, precision);
  return std::string(text, result.ptr);
}

// The two figures with as few digits as tell them apart.
std::pair<std::string, std::string> distinctFigures(double a, double b) {
  int precision = 6;
  while (precision < 17 && figureText(a, precision) == figureText(b, precision)) ++precision;
  return {figureText(a, precision), figureText(b, precision)};
}

// The length test's figures, when they are those of the line.
std::string lengthsText(const MatchedLine& matched, const TourFacts& facts) {
  const auto& lengths = facts.lengths;
  if (!lengths || lengths->accepted || lengths->declaredText != matched.fields[0] ||
      lengths->tourText != matched.fields[1]) {
    return {};
  }
  const auto [difference, allowance] = distinctFigures(lengths->difference, lengths->allowance);
  return ": they differ by " + difference + ", more than the tolerance of " + allowance +
         " (1e-5 of the tour's length)";
}

Judgement judgeVerdict(const RunReading& reading, const TourFacts& facts) {
  const auto& lines = reading.lines;
  if (lines.empty() || !onlyWarnings(std::span(lines).first(lines.size() - 1))) {
    return unknownOutput(reading, tourLines());
  }
  const auto matched = matchLine(tourLines(), lines.back());
  if (!matched) return unknownOutput(reading, tourLines());
  const LineRole role = matched->pattern->role;
  Judgement j;
  if (reading.code == 0 && role == LineRole::accepted) {
    j.verdict = Verdict::accepted;
  } else if (reading.code == 1 && role == LineRole::wrongAnswer) {
    j.verdict = Verdict::wrongAnswer;
  } else if (reading.code == 1 && role == LineRole::usage && lines.size() == 1) {
    return judgeError(matched->glossed, {});
  } else {
    return unknownOutput(reading, tourLines());
  }
  j.message = matched->team;
  if (matched->pattern->figures == Figures::lengths) j.message += lengthsText(*matched, facts);
  j.checkerLines = glossedLines(tourLines(), lines);
  j.juryLines = j.checkerLines;
  return j;
}

// What the team is told of a number the checker could not take.
std::string answerFaultMessage(int number, SecondAnswer::Kind kind, const TourFacts& facts) {
  if (number == malformedNumber) {
    const auto& failed = facts.failedNumber;
    if (!failed) return "the answer holds a malformed number";
    if (failed->bytes.empty()) return "the output is empty";
    // The route is read only from the line after the length's.
    if (facts.firstToken && failed->line == facts.firstToken->line) {
      return "the length " + tokenText(*failed) +
             " is not a real number (digits, with a point or an exponent if any, as 12.5 or "
             "1.25e1)";
    }
    return "the city number " + tokenText(*failed) + " is not an integer";
  }
  if (kind == SecondAnswer::Kind::answersRoute && facts.firstToken) {
    return "the length " + tokenText(*facts.firstToken) + " is beyond the range of a double";
  }
  return "the length on line 1, or the tour's length, is beyond the range of a double";
}

// The second run on the answer's own route ended with run-time error 106.
bool routeNumberFailed(const CheckerRun& second, SecondAnswer::Kind kind) {
  if (kind != SecondAnswer::Kind::answersRoute) return false;
  const RunReading reading = readRun(second);
  return reading.report && reading.report->number == malformedNumber &&
         reading.code == malformedNumber;
}

Judgement judgeRunError(const RunReading& reading, const TourReruns& reruns,
                        const TourFacts& facts) {
  const int number = reading.report->number;
  if (number != reading.code || !onlyWarnings(reading.verdictLines())) {
    return unknownOutput(reading, tourLines());
  }
  const std::vector<std::string> checkerLines = glossedLines(tourLines(), reading.verdictLines());
  std::vector<std::string> jury = checkerLines;
  for (auto& line : glossedReport(reading)) jury.push_back(std::move(line));
  if (!answerCanCause(number)) return taskOrEnvironmentFault(number, std::move(jury));

  const SecondAnswer answer = secondAnswer(number, reruns.answerStart(), reruns.taskOnlyAnswer);
  const std::string kind(secondAnswerText(answer.kind));
  const CheckerRun second = reruns.runOn(answer.bytes);
  const Judgement secondJudgement = judgeTourRun(second, nullptr);
  if (secondJudgement.verdict == Verdict::judgeError && routeNumberFailed(second, answer.kind)) {
    // The first run never reached line 2; the second reads nothing but the
    // contestant's route there, so a malformed number in it is the answer's.
    jury.push_back("A second run on the same task with " + kind +
                   " found a malformed number in that route, so the answer caused this error:");
    for (const auto& line : secondJudgement.juryLines) jury.push_back(line);
    Judgement j;
    j.verdict = Verdict::presentationError;
    j.message = "the route on line 2 holds a city number that is not an integer";
    j.checkerLines = checkerLines;
    j.juryLines = std::move(jury);
    return j;
  }
  if (secondJudgement.verdict == Verdict::judgeError) {
    jury.push_back("A second run on the same task with " + kind + " failed too:");
    for (const auto& line : secondJudgement.juryLines) jury.push_back(line);
    return judgeError("run-time error " + std::to_string(number) + " again with " + kind +
                          ": the task input or the environment is at fault",
                      std::move(jury));
  }
  // A judged second run ended with its exit code, never by a signal.
  jury.push_back("A second run on the same task with " + kind + " ended normally (exit code " +
                 std::to_string(second.code) + "), so the answer caused this error.");
  Judgement j;
  j.verdict = Verdict::presentationError;
  j.message = answerFaultMessage(number, answer.kind, facts);
  j.checkerLines = checkerLines;
  j.juryLines = std::move(jury);
  return j;
}

}  // namespace

Judgement judgeTourRun(const CheckerRun& run, const TourReruns* reruns, const TourFacts& facts) {
  const RunReading reading = readRun(run);
  if (auto unreadable = unreadableRun(reading)) return *unreadable;
  if (!reading.report) return judgeVerdict(reading, facts);
  // Without a rerun (the second run itself) a run-time error stays unexplained.
  if (reruns == nullptr) {
    return judgeError("run-time error " + std::to_string(reading.report->number),
                      glossedLines(tourLines(), reading.lines));
  }
  return judgeRunError(reading, *reruns, facts);
}

}  // namespace adapter
