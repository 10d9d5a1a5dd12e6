#pragma once
// What the adapter makes of a checker's run, before any protocol sees it: the
// checker's verdict and what it found, translated into the words of a team
// and of a jury. The checker's own record decides; the adapter only names it.

#include <string>
#include <vector>

#include "checker_run.h"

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
  // The run-time error report's lines, the first with the meaning of its
  // number: for the jury alone.
  std::vector<std::string> reportLines;
  // The message for the jury, one UTF-8 line each: the checker's lines, its
  // report, and what the adapter concluded.
  std::vector<std::string> juryLines;
};

// The answer as a message names it: "the answer file out.txt", "the team
// output (standard input)".
struct AnswerName {
  std::string words;
};

// The function that judges a checker's run by the record the run brought back.
using JudgeFunction = Judgement (*)(const checker_run::CheckerRun& run, const AnswerName& answer);

// How an adapter judges its checker: the record it takes after each run, and
// the function that judges the run by it.
struct CheckerJudging {
  void (*takeRecord)(checker_run::CheckerRecord& record);
  JudgeFunction judge;
};

// The two checkers' judgings.
extern const CheckerJudging tourJudging;
extern const CheckerJudging drillJudging;

}  // namespace adapter
