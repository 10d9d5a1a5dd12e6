// The x87 control word, on 32- and 64-bit x86 alike.

#include "platform/platform.h"

namespace checkrt::platform {

// 0x1332: 64-bit significand, round to nearest, infinity control set;
// invalid operation, division by zero and overflow trap, the rest are masked.
void resetFloatingPoint() {
  const std::uint16_t word = startupControlWord;
  asm volatile("fninit\n\tfldcw %0" : : "m"(word));
}

std::uint16_t floatingPointControlWord() {
  std::uint16_t word;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}

// A trap's signal hands its handler a fresh environment, which a run that
// ends by a trap would otherwise leave behind.
FloatingPointState saveFloatingPoint() {
  FloatingPointState state{};
  std::fegetenv(&state.environment);
  state.controlWord = floatingPointControlWord();
  return state;
}

// The C library gives back the masks and the rounding of the control word
// only; its word itself goes back whole.
void restoreFloatingPoint(FloatingPointState state) {
  asm volatile("fnclex");
  std::fesetenv(&state.environment);
  asm volatile("fldcw %0" : : "m"(state.controlWord));
}

}  // namespace checkrt::platform
