#pragma once
// What the adapter makes of a checker's run, before any protocol sees it.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "checker_facts.h"
#include "checker_run.h"
#include "second_answer.h"

namespace adapter {

enum class Verdict { accepted, wrongAnswer, presentationError, judgeError };

struct Judgement {
  Verdict verdict = Verdict::judgeError;
  // One line of UTF-8. A verdict's is for the team: what is wrong with the
  // answer in its own terms, never a run-time error or a code address. A
  // judge error's is "judge error: " and the reason.
  std::string message;
  // The checker's lines before any run-time error report, each with its
  // gloss: the deciding line among them, and nothing a team may not see.
  std::vector<std::string> checkerLines;
  // The message for the jury, one UTF-8 line each: the checker's lines with
  // their glosses, its run-time error report, and what the adapter concluded.
  std::vector<std::string> juryLines;
};

enum class CheckerKind { tour, drill };

// The second run, made only when the first ended with a run-time error an
// answer can cause: the checker on the same task with another answer.
struct TourReruns {
  std::function<CheckerRun(const std::string& answer)> runOn;
  // The bytes of the contestant's answer that the first run read, in order;
  // none when they were not kept.
  std::function<std::optional<AnswerStart>()> answerStart;
  // An answer that tests the task alone: the route 1, 2, ..., N, 1 of the
  // task's N with the length 0.
  std::function<std::string()> taskOnlyAnswer;
};

// null: no second run (the second run itself is judged this way).
Judgement judgeTourRun(const CheckerRun& run, const TourReruns* reruns,
                       const TourFacts& facts = {});
Judgement judgeDrillRun(const CheckerRun& run, const DrillFacts& facts = {});

}  // namespace adapter
