#include "tour_state.h"

namespace tourcheck {

checkrt::TextReader reader;
std::int16_t cityCount = 0;
double cityX[maxCities + 1] = {};
double cityY[maxCities + 1] = {};
std::int16_t route[maxCities + 1] = {};
TourFindings findings;

void resetTourState() {
  reader = checkrt::TextReader{};
  cityCount = 0;
  for (std::int16_t k = 0; k <= maxCities; ++k) {
    cityX[k] = 0;
    cityY[k] = 0;
    route[k] = 0;
  }
  findings = TourFindings{};
}

// 1e-5 lies in [2^-17, 2^-16): biased exponent 16383 - 17 = 0x3FEE. The
// significand is 2^80 / 10^5 = 12089258196146291747 remainder 6176, rounded
// down since 6176 < 10^5 / 2: 0xA7C5AC471B478423, a hair below 1e-5.
const checkrt::Extended lengthTolerance = checkrt::extendedFromBits(0x3FEE, 0xA7C5AC471B478423);

}  // namespace tourcheck
