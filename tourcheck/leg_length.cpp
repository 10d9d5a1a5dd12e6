#include "leg_length.h"

#include "checkrt/extended.h"
#include "tour_state.h"

namespace tourcheck {

double legLength(std::int16_t a, std::int16_t b) {
  using namespace checkrt;
  const Extended dx = sub(widen(cityX[a]), widen(cityX[b]));
  const Extended dy = sub(widen(cityY[a]), widen(cityY[b]));
  const double leg = narrow(squareRoot(add(mul(dx, dx), mul(dy, dy))));
  // Handing the leg back is a real step of its own: a leg too large for a
  // double ends the run here, with legLength on the report's call chain.
  realStep();
  return leg;
}

}  // namespace tourcheck
