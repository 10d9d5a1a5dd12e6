// The tour checker keeps its state program-wide (tour_state.h): after its run
// the reader still stands where the run stopped, and L and T hold what the
// length test saw.

#include "checker_facts.h"
#include "checkrt/extended.h"
#include "checkrt/real_text.h"
#include "tour_state.h"

namespace adapter {

namespace {

LengthFigures lengthsSeen;
bool lengthsComputed = false;

// In a hosted run: a step that overflows ends the run, not the adapter.
void computeLengths() {
  using namespace checkrt;
  const Extended difference =
      absolute(sub(widen(tourcheck::declaredLength), widen(tourcheck::tourLength)));
  const Extended allowance = mul(widen(tourcheck::tourLength), tourcheck::lengthTolerance);
  lengthsSeen.accepted = isLessOrEqual(difference, allowance);
  const RealText declared = realToText(tourcheck::declaredLength);
  const RealText tour = realToText(tourcheck::tourLength);
  lengthsSeen.declaredText.assign(declared.bytes, realTextLength);
  lengthsSeen.tourText.assign(tour.bytes, realTextLength);
  lengthsSeen.difference = narrow(difference);
  lengthsSeen.allowance = narrow(allowance);
  lengthsComputed = true;
}

std::optional<AnswerToken> failedNumber(const AnswerCopy& copy) {
  const checkrt::TextReader& reader = tourcheck::reader;
  if (copy.cut || !reader.isOpen || reader.position > reader.count) return std::nullopt;
  const std::size_t unread = reader.count - reader.position;
  if (unread > copy.bytes.size()) return std::nullopt;
  return tokenEndingAt(copy.bytes, copy.bytes.size() - unread);
}

}  // namespace

TourFacts tourFactsAfterRun(const AnswerCopy& copy) {
  TourFacts facts;
  facts.failedNumber = failedNumber(copy);
  // A cut copy may end before the length's token does.
  if (!copy.cut && !copy.bytes.empty()) facts.firstToken = tokenFrom(copy.bytes, 0);
  lengthsSeen = {};
  lengthsComputed = false;
  runCheckerOnAnswer({"tourcheck", computeLengths}, "", "");
  if (lengthsComputed) facts.lengths = lengthsSeen;
  return facts;
}

}  // namespace adapter
