// The tour checker: exit 0 after "Korras" accepts, exit 1 after a rejection
// rejects; warnings may precede either. A run-time error is the answer's fault
// only for the numbers an answer can cause, and only when a second run on the
// same task with another answer (see second_answer.h) ends without one.

#include "judge_common.h"
#include "judgement.h"

namespace adapter {

namespace {

constexpr std::size_t maxWarnings = 3;

bool answerCanCause(int number) {
  return number == malformedNumber || number == floatOverflow;
}

std::string_view answerFault(int number) {
  return number == malformedNumber ? "the answer holds a malformed number"
                                   : "the answer holds a real beyond the range of a double";
}

// Up to three warnings, the one about surplus lines last.
bool onlyWarnings(const std::vector<std::string>& lines, std::size_t count) {
  if (count > maxWarnings) return false;
  bool surplusLines = false;
  for (std::size_t i = 0; i < count; ++i) {
    const auto matched = matchLine(tourLines(), lines[i]);
    if (!matched || matched->pattern->role != LineRole::warning || surplusLines) return false;
    // The table's second line, "Liigsed read faili lõpus", is written last.
    surplusLines = matched->pattern == &tourLines()[1];
  }
  return true;
}

Judgement judgeVerdict(const CheckerRun& run, const std::vector<std::string>& lines) {
  if (lines.empty() || !onlyWarnings(lines, lines.size() - 1))
    return unknownOutput(run, tourLines(), lines);
  const auto matched = matchLine(tourLines(), lines.back());
  if (!matched) return unknownOutput(run, tourLines(), lines);
  const LineRole role = matched->pattern->role;
  Judgement j;
  if (run.code == 0 && role == LineRole::accepted) {
    j.verdict = Verdict::accepted;
  } else if (run.code == 1 && role == LineRole::wrongAnswer) {
    j.verdict = Verdict::wrongAnswer;
  } else if (run.code == 1 && role == LineRole::usage && lines.size() == 1) {
    return judgeError(matched->glossed, {});
  } else {
    return unknownOutput(run, tourLines(), lines);
  }
  j.summary = matched->glossed;
  j.juryLines = glossedLines(tourLines(), lines);
  return j;
}

Judgement judgeRunError(const CheckerRun& run, const std::vector<std::string>& lines,
                        const RunErrorReport& report, const TourReruns& reruns) {
  if (report.number != run.code || !onlyWarnings(lines, report.firstLine)) {
    return unknownOutput(run, tourLines(), lines);
  }
  std::vector<std::string> jury(lines.begin(),
                                lines.begin() + static_cast<std::ptrdiff_t>(report.firstLine));
  jury = glossedLines(tourLines(), jury);
  for (auto& line : glossedReport(lines, report)) jury.push_back(std::move(line));
  if (!answerCanCause(report.number)) {
    return taskOrEnvironmentFault(report.number, std::move(jury));
  }
  const SecondAnswer answer = secondAnswer(report.number, reruns.answerStart());
  const char* const kind =
      answer.keepsRoute ? "the answer's route and the length 0" : "a harmless answer";
  const CheckerRun second = reruns.runOn(answer.bytes);
  const Judgement secondJudgement = judgeTourRun(second, nullptr);
  if (secondJudgement.verdict == Verdict::judgeError) {
    jury.push_back(std::string("A second run on the same task with ") + kind + " failed too:");
    for (const auto& line : secondJudgement.juryLines) jury.push_back(line);
    return judgeError("run-time error " + std::to_string(report.number) + " again with " + kind +
                          ": the task input or the environment is at fault",
                      std::move(jury));
  }
  jury.push_back(std::string("A second run on the same task with ") + kind + " ended normally (" +
                 endingText(second) + "), so the answer caused this error.");
  Judgement j;
  j.verdict = Verdict::presentationError;
  j.summary = "run-time error " + std::to_string(report.number) + ": " +
              std::string(answerFault(report.number));
  j.juryLines = std::move(jury);
  return j;
}

}  // namespace

Judgement judgeTourRun(const CheckerRun& run, const TourReruns* reruns) {
  if (auto unreadable = unreadableRun(run)) return *unreadable;
  const std::vector<std::string> lines = *splitReportLines(run.output);
  const auto report = findRunErrorReport(lines);
  if (!report) return judgeVerdict(run, lines);
  // Without a rerun (the second run itself) a run-time error stays unexplained.
  if (reruns == nullptr) {
    std::vector<std::string> jury = glossedLines(tourLines(), lines);
    return judgeError("run-time error " + std::to_string(report->number), std::move(jury));
  }
  return judgeRunError(run, lines, *report, *reruns);
}

}  // namespace adapter
