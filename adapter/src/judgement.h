#pragma once
// What the adapter makes of a checker's run, before any protocol sees it.

#include <functional>
#include <string>
#include <vector>

#include "checker_run.h"

namespace adapter {

enum class Verdict { accepted, wrongAnswer, presentationError, judgeError };

struct Judgement {
  Verdict verdict = Verdict::judgeError;
  // One line of UTF-8: the deciding checker line with its English gloss, or
  // for a judge error the reason. Shown to contestants unless a judge error.
  std::string summary;
  // The message for the jury, one UTF-8 line each: the checker's lines with
  // their glosses, its run-time error report, and what the adapter concluded.
  std::vector<std::string> juryLines;
};

enum class CheckerKind { tour, drill };

// Runs the checker again on the same task with an answer that cannot cause a
// run-time error; called only when the first run ended with one an answer can
// cause.
using HarmlessRerun = std::function<CheckerRun()>;

// An answer on which the tour checker rejects every task it can read (route
// line ends early, or a city or start is refused) and reads a real first.
inline constexpr char harmlessTourAnswer[] = "0\n1\n";

Judgement judgeTourRun(const CheckerRun& run, const HarmlessRerun& rerun);
Judgement judgeDrillRun(const CheckerRun& run);

}  // namespace adapter
