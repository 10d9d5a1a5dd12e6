#pragma once
// The tour checks on a route whose entries all lie in 1..N: it starts and ends
// at city 1 and visits no city twice. A city left out always shows as a
// repeat of another, so it needs no test of its own.

#include <cstdint>

#include "checkrt/cp850.h"
#include "report_lines.h"
#include "tour_state.h"

namespace tourcheck {

using checkrt::operator""_cp850;

// The first i with a later equal entry decides; entry 0 equals entry N.
[[gnu::always_inline]] inline void checkRepeats() {
  for (std::int16_t i = 1; i <= cityCount; ++i) {
    for (std::int16_t j = i + 1; j <= cityCount; ++j) {
      if (route[i] == route[j]) reject("Korduv linn "_cp850, route[i]);
    }
  }
}

// A negative N reads no route number, so route[0] keeps its 0 and fails here.
[[gnu::always_inline]] inline void checkRoute() {
  if (route[0] != 1) reject("Lubamatu alguspunkt "_cp850, route[0]);
  if (route[cityCount] != 1) reject("Lubamatu lõpp-punkt "_cp850, route[cityCount]);
  checkRepeats();
}

}  // namespace tourcheck
