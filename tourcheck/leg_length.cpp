#include "leg_length.h"

#include "checkrt/extended.h"
#include "tour_state.h"

namespace tourcheck {

double legLength(std::int16_t a, std::int16_t b) {
  using namespace checkrt;
  const Extended dx = sub(cityX[a], cityX[b]);
  const Extended dy = sub(cityY[a], cityY[b]);
  return narrow(squareRoot(add(mul(dx, dx), mul(dy, dy))));
}

}  // namespace tourcheck
