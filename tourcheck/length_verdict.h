#pragma once
// The length evaluation and the verdict: T summed leg by leg in route order,
// then L accepted when it lies within the relative tolerance of T.

#include <cstdint>

#include "checkrt/console_report.h"
#include "checkrt/cp850.h"
#include "checkrt/extended.h"
#include "checkrt/frame.h"
#include "leg_length.h"
#include "report_lines.h"
#include "tour_state.h"

namespace tourcheck {

using checkrt::operator""_cp850;

// Each partial sum is rounded to a double as it is stored, the new leg first.
[[gnu::always_inline]] inline void computeTourLength() {
  // Storing T = 0 is the evaluation's first real step: a declared length held
  // as too large for a double ends the run here, after every route check.
  checkrt::realStep();
  tourLength = 0;
  for (std::int16_t i = 1; i <= cityCount; ++i) {
    tourLength = checkrt::narrow(checkrt::add(checkrt::widen(legLength(route[i - 1], route[i])),
                                              checkrt::widen(tourLength)));
  }
}

// In extended precision; equality accepts, and T = 0 accepts only L = 0.
[[gnu::always_inline]] inline bool lengthAccepted() {
  using namespace checkrt;
  const Extended difference = absolute(sub(widen(declaredLength), widen(tourLength)));
  return isLessOrEqual(difference, mul(widen(tourLength), lengthTolerance));
}

[[gnu::always_inline]] inline void judgeLength() {
  computeTourLength();
  if (lengthAccepted()) {
    checkrt::writeText("Korras: "_cp850);
    checkrt::writeReal(tourLength);
    checkrt::endLine();
    checkrt::ioCheck();
    return;
  }
  checkrt::writeText("Vale pikkus "_cp850);
  checkrt::writeReal(declaredLength);
  checkrt::writeText(", peaks olema "_cp850);
  checkrt::writeReal(tourLength);
  checkrt::endLine();
  checkrt::ioCheck();
  checkrt::halt(1);
}

}  // namespace tourcheck
