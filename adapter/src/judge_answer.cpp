/*
 * Judges one answer to one task by running the matching checker on it and handing the run to that
 * checker's judgement. judgeAnswerFile turns away folders and passes other paths to judgeAnswer,
 * which reports host faults and an empty task path before it picks the tour or drill path. Both
 * paths run the checker with an AnswerCopy and stop early if the answer could not be read. The
 * tour path also offers further runs, so its facts must be gathered straight after the first one.
 */
#include <filesystem>

#include "checkrt/text_reader.h"
#include "judge_errors.h"
#include "message_text.h"
#include "protocols.h"

namespace adapter {

namespace {

// Carries the count from readCityCount, which has no parameter or result to pass it through, to
// taskOnlyAnswer. Being shared, it rules out overlapping calls.
std::int32_t taskCityCount = 0;

// N as the tour checker reads it: the task file's first number.
void readCityCount() {
  checkrt::TextReader reader;
  checkrt::open(reader, checkrt::argText(1));
  taskCityCount = checkrt::readInteger(reader);
}

std::string taskOnlyAnswer(const std::string& taskPath) {
  // Cleared first so that a run ending before the count is read cannot leave an earlier task's
  // number here; the route is then just "1 1".
  taskCityCount = 0;
  runChecker({"tourcheck", readCityCount}, taskPath, AnswerSource{});
  // Declares length 0, then visits the cities in numeric order and returns to 1: for N = 3 the
  // text is "0\n1 2 3 1\n".
  std::string answer = "0\n1";
  for (std::int32_t city = 2; city <= taskCityCount; ++city) {
    answer += ' ';
    answer += std::to_string(city);
  }
  answer += " 1\n";
  return answer;
}

Judgement answerUnreadable(const AnswerSource& answer, const CheckerRun& run) {
  return judgeError(printableUtf8("the answer file " + answer.path + " cannot be read: " +
                                  std::string(runErrorMeaning(run.answerStatus))),
                    {});
}

Judgement judgeTourAnswer(const Adapter& adapter, const std::string& taskPath,
                          const AnswerSource& answer) {
  AnswerCopy copy;
  const CheckerRun run = runChecker(adapter.checker, taskPath, answer, &copy);
  if (run.answerStatus != 0) return answerUnreadable(answer, run);
  // Before any other run, while the checker's state is still this run's.
  const TourFacts facts = tourFactsAfterRun(copy);
  // The callbacks capture this function's locals by reference, so judgeTourRun may call them only
  // before it returns.
  const TourReruns reruns{[&](const std::string& bytes) {
                            return runCheckerOnAnswer(adapter.checker, taskPath, bytes);
                          },
                          [&]() -> std::optional<AnswerStart> {
                            // A copy marked as cut is not offered as the answer's start.
                            if (copy.cut) return std::nullopt;
                            return AnswerStart{copy.bytes, copy.ended};
                          },
                          [&] { return taskOnlyAnswer(taskPath); }};
  return judgeTourRun(run, &reruns, facts);
}

Judgement judgeDrillAnswer(const Adapter& adapter, const std::string& taskPath,
                           const AnswerSource& answer) {
  AnswerCopy copy;
  const CheckerRun run = runChecker(adapter.checker, taskPath, answer, &copy);
  if (run.answerStatus != 0) return answerUnreadable(answer, run);
  // The figures are worked out only if the judgement calls for them.
  return judgeDrillRun(run, DrillFacts{[&] { return drillFigures(taskPath, copy); }});
}

}  // namespace

Judgement judgeAnswer(const Adapter& adapter, const std::string& taskPath,
                      const AnswerSource& answer) {
  if (!adapter.hostFaults.limits.empty()) return judgeError(adapter.hostFaults.limits, {});
  // Faults of standard input matter only when the answer has no path of its own.
  if (answer.path.empty() && !adapter.hostFaults.standardInput.empty()) {
    return judgeError("no team output: " + adapter.hostFaults.standardInput, {});
  }
  // An empty path would make the checker read the task from standard input.
  if (taskPath.empty()) return judgeError("the task input file's path is empty", {});
  if (adapter.kind == CheckerKind::drill) return judgeDrillAnswer(adapter, taskPath, answer);
  return judgeTourAnswer(adapter, taskPath, answer);
}

Judgement judgeAnswerFile(const Adapter& adapter, const std::string& taskPath,
                          const std::string& answerPath) {
  std::error_code error;
  // The error_code overload does not throw: a path that cannot be examined counts as no folder and
  // goes on to judgeAnswer.
  if (std::filesystem::is_directory(answerPath, error)) {
    return judgeError(
        printableUtf8("the answer file " + answerPath + " cannot be read: it is a folder"), {});
  }
  return judgeAnswer(adapter, taskPath, AnswerSource{answerPath});
}

std::string joinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += line + '\n';
  return out;
}

}  // namespace adapter
