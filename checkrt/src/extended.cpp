#include "checkrt/extended.h"

#include "checkrt/frame.h"
#include "run_state.h"

namespace checkrt {

bool realOverflowPending = false;

void raisePendingRealOverflow() {
  realOverflowPending = false;
  raiseRunError(errorFloatOverflow, __builtin_return_address(0), CHECKRT_CALLER_FRAME(),
                __builtin_frame_address(0));
}

double narrow(Extended v) {
  return static_cast<double>(v);
}

Extended extendedFromBits(std::uint16_t, std::uint64_t) {
  return 0;
}
std::uint16_t signExponentBits(Extended) {
  return 0;
}
std::uint64_t significandBits(Extended) {
  return 0;
}

}  // namespace checkrt
