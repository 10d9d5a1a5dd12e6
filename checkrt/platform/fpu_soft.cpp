// The floating-point control of the integer-code extended steps, on any
// processor: the x87 control word is kept as a word of its own, and its
// exception masks decide which faults of a step trap.

#include "platform/platform.h"

namespace checkrt::platform {

namespace {

// As the x87 unit holds it before the start-up: every exception masked.
std::uint16_t controlWord = 0x037F;

}  // namespace

void resetFloatingPoint() {
  controlWord = startupControlWord;
}

std::uint16_t floatingPointControlWord() {
  return controlWord;
}

// The processor's own environment too: a trap's signal may hand its handler
// a fresh one, which a run that ends by a trap would otherwise leave behind.
FloatingPointState saveFloatingPoint() {
  FloatingPointState state{};
  std::fegetenv(&state.environment);
  state.controlWord = controlWord;
  return state;
}

void restoreFloatingPoint(FloatingPointState state) {
  std::fesetenv(&state.environment);
  controlWord = state.controlWord;
}

}  // namespace checkrt::platform
