#pragma once
// The trap table: the run-time error of each kind of trap, the same on every
// platform, and the continuation that raises it, and the numbers of the run-time errors the library
// raises itself. The range check (201), which the programs raise too, and the floating-point
// overflow (205), which the tools around them look for, are in endings.h.

#include <cstdint>

#include "platform/platform.h"

namespace checkrt {

inline constexpr std::uint16_t errorDivisionByZero = 200;
inline constexpr std::uint16_t errorStackOverflow = 202;
inline constexpr std::uint16_t errorFloatUnderflow = 206;
inline constexpr std::uint16_t errorInvalidOperation = 207;
inline constexpr std::uint16_t errorIntegerOverflow = 215;
inline constexpr std::uint16_t errorAccessViolation = 216;
inline constexpr std::uint16_t errorOtherTrap = 217;

struct TrapEntry {
  std::uint16_t number;
  bool resetsFloatingPoint;  // so that the report can still be formatted
};
TrapEntry trapEntry(platform::TrapKind kind);

// Turns a trap into its run-time error by the table; installed by the start-up.
void trapContinuation(platform::TrapKind kind, const void* location, void* const* frame,
                      const void* stackPointer);

}  // namespace checkrt
