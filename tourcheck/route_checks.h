#pragma once
// The tour checks on a route whose entries all lie in 1..N: it starts and ends
// at city 1 and visits no city twice. A city left out always shows as a
// repeat of another, so it needs no test of its own.

#include <cstdint>

#include "report_lines.h"
#include "tour_state.h"

namespace tourcheck {

// The first i with a later equal entry decides; entry 0 equals entry N. That
// is the first i whose city stands again further on, so one pass records each
// city's last place and a second finds that i, in place of comparing every pair.
[[gnu::always_inline]] inline void checkRepeats() {
  std::int16_t lastPlace[maxCities + 1];
  for (std::int16_t i = 1; i <= cityCount; ++i) lastPlace[route[i]] = i;
  for (std::int16_t i = 1; i <= cityCount; ++i) {
    if (lastPlace[route[i]] > i) reject(TourVerdict::repeatedCity, route[i]);
  }
}

// A negative N reads no route number, so route[0] keeps its 0 and fails here.
[[gnu::always_inline]] inline void checkRoute() {
  findings.stage = TourStage::routeChecks;
  if (route[0] != 1) reject(TourVerdict::invalidStart, route[0]);
  if (route[cityCount] != 1) reject(TourVerdict::invalidEnd, route[cityCount]);
  checkRepeats();
}

}  // namespace tourcheck
