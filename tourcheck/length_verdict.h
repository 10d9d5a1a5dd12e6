#pragma once
// The length evaluation and the verdict: T summed leg by leg in route order,
// then L accepted when it lies within the relative tolerance of T.

#include <cstdint>

#include "checkrt/console_report.h"
#include "checkrt/endings.h"
#include "checkrt/extended.h"
#include "leg_length.h"
#include "report_lines.h"
#include "tour_state.h"

namespace tourcheck {

// Each partial sum is rounded to a double as it is stored, the new leg first.
[[gnu::always_inline]] inline void computeTourLength() {
  findings.stage = TourStage::tourLength;
  // Storing T = 0 is the evaluation's first real step: a declared length held
  // as too large for a double ends the run here, after every route check,
  // before the first leg.
  checkrt::realStep();
  findings.tourLength = 0;
  for (std::int16_t i = 1; i <= cityCount; ++i) {
    findings.leg = i;
    findings.tourLength = checkrt::narrow(checkrt::add(
        checkrt::widen(legLength(route[i - 1], route[i])), checkrt::widen(findings.tourLength)));
    // A sum too large for a double is held, and raised by the next leg's
    // first step (or, after the last leg, by the acceptance test's): recorded
    // here, since the raise alone does not tell it from a leg too large.
    if (checkrt::realOverflowHeld()) findings.sumOverflowLeg = i;
  }
}

// In extended precision; equality accepts, and T = 0 accepts only L = 0. The
// two sides are kept in the record.
[[gnu::always_inline]] inline bool lengthAccepted() {
  using namespace checkrt;
  findings.stage = TourStage::verdict;
  findings.difference = absolute(sub(widen(findings.declaredLength), widen(findings.tourLength)));
  findings.allowance = mul(widen(findings.tourLength), lengthTolerance);
  return isLessOrEqual(findings.difference, findings.allowance);
}

[[gnu::always_inline]] inline void judgeLength() {
  computeTourLength();
  if (lengthAccepted()) {
    findings.verdict = TourVerdict::accepted;
    checkrt::writeText(acceptedText);
    checkrt::writeReal(findings.tourLength);
    checkrt::endLine();
    checkrt::ioCheck();
    return;
  }
  findings.verdict = TourVerdict::wrongLength;
  checkrt::writeText(wrongLengthText);
  checkrt::writeReal(findings.declaredLength);
  checkrt::writeText(wrongLengthMiddle);
  checkrt::writeReal(findings.tourLength);
  checkrt::endLine();
  checkrt::ioCheck();
  checkrt::halt(1);
}

}  // namespace tourcheck
