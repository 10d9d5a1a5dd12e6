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

FloatingPointState saveFloatingPoint() {
  return {floatingPointControlWord()};
}

void restoreFloatingPoint(FloatingPointState state) {
  asm volatile("fnclex\n\tfldcw %0" : : "m"(state.controlWord));
}

}  // namespace checkrt::platform
