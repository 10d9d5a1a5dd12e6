#pragma once
// What a checker's run leaves beside its output, learnt to tell a team what
// is wrong with its answer in its own terms. The checker's own run decides
// every verdict; these figures only explain it, and each may be missing.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "answer_tokens.h"
#include "checker_run.h"

namespace adapter {

// The tour checker's length test: L and T as it held them, and the
// difference and allowance (1e-5 of T) computed as its test computes them.
struct LengthFigures {
  std::string declaredText;  // L and T as the report writes them
  std::string tourText;
  double difference = 0;
  double allowance = 0;
  bool accepted = false;  // the test's outcome on these figures
};

struct TourFacts {
  std::optional<AnswerToken> failedNumber;  // the token a number read failed on
  std::optional<AnswerToken> firstToken;    // the declared length's token
  std::optional<LengthFigures> lengths;
};

// Taken right after the tour checker's run on the answer, before any other
// run: its reader and its length figures are still those of that run. `copy`
// holds the answer's bytes as that run read them.
TourFacts tourFactsAfterRun(const AnswerCopy& copy);

// The drilling checker's figures on a task and an answer, from its own task
// reading and optimum and the answer's numbers read as it reads them.
struct DrillFigures {
  std::int32_t blockCount = 0;
  std::int32_t optimalTime = 0;
  std::int32_t holeCount = 0;
  std::int32_t answerTime = 0;  // the holes read, each within 1..N-1, summed
  // The read that failed: 0 the hole count, i hole i; -1 none.
  std::int32_t failedRead = -1;
  AnswerToken failedToken;
};

struct DrillFacts {
  std::function<std::optional<DrillFigures>()> figures;
};

// None when the task cannot be read or the answer's bytes were not all kept.
std::optional<DrillFigures> drillFigures(const std::string& taskPath, const AnswerCopy& answer);

}  // namespace adapter
