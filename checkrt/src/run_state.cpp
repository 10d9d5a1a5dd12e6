#include "run_state.h"

#include "checkrt/extended.h"

namespace checkrt {

RunState runState;

// Read on every real step, so the check stays inline without a writable global.
const bool& extended_detail::realOverflowHeld = runState.realOverflowHeld;

void holdRealOverflow() {
  runState.realOverflowHeld = true;
}

void clearRealOverflow() {
  runState.realOverflowHeld = false;
}

}  // namespace checkrt
