#pragma once
// What the tour checker found, kept as it decides: how far it got, the
// warnings and the verdict it wrote, and the figures behind them. The report
// lines are written from this record, and a program that hosts the checker
// reads it afterwards to tell what the checker found in its own terms.

#include <cstdint>

#include "checkrt/extended.h"
#include "checkrt/text_reader.h"

namespace tourcheck {

// The checker's steps in order; a run-time error arises in the one reached.
enum class TourStage : std::uint8_t {
  arguments,
  taskInput,       // reading the task's input file
  answerFile,      // opening the answer file
  declaredLength,  // reading L on line 1
  route,           // reading the city numbers on line 2
  answerEnd,       // the rest of line 2, the end of the file, the close
  routeChecks,
  tourLength,  // summing the legs
  verdict,     // the acceptance test and its line
};

enum class TourVerdict : std::uint8_t {
  none,
  usage,
  shortRoute,    // "Enneaegne rea lõpp"
  invalidCity,   // "Lubamatu linn " and the city number
  invalidStart,  // "Lubamatu alguspunkt " and route[0]
  invalidEnd,    // "Lubamatu lõpp-punkt " and route[N]
  repeatedCity,  // "Korduv linn " and the city
  wrongLength,   // "Vale pikkus " L ", peaks olema " T
  accepted,      // "Korras: " T
};

struct TourFindings {
  TourStage stage = TourStage::arguments;
  // The warnings written, each at most once and always in this order.
  bool surplusAfterLength = false;
  bool surplusAfterRoute = false;
  bool surplusLines = false;
  TourVerdict verdict = TourVerdict::none;
  std::int32_t city = 0;  // the city number the verdict line names
  // The task's last coordinate was too large for a double: the overflow is
  // held, and the read of L, the next real step, raises it.
  bool coordinateOverflowHeld = false;
  std::int16_t leg = 0;  // the leg being summed, 1..N, once the length is summed
  // The leg whose partial sum was too large for a double (the route's total
  // overflowed, though no leg did); 0 when none was.
  std::int16_t sumOverflowLeg = 0;
  checkrt::NumberPlace lengthToken;  // where L stood in the answer
  double declaredLength = 0;         // L
  double tourLength = 0;             // T
  // The acceptance test's two sides, |L - T| and T * lengthTolerance.
  checkrt::Extended difference{};
  checkrt::Extended allowance{};
};

}  // namespace tourcheck
