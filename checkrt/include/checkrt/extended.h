#pragma once
// Extended-precision arithmetic: the x87 80-bit format, every step rounded to
// a 64-bit significand, to nearest with ties to even (the start-up mode).
//
// Every real step of the run-time library and the checkers goes through these
// operations, so that the written order is the executed order, and a step
// whose exception traps in the start-up mode (invalid operation, division by
// zero, overflow) ends the program right there. The build picks one of two
// implementations with the same bits and the same traps: the x87 unit's own
// instructions (extended_x87.h), or integer code for processors without the
// unit (extended_soft.h).

#include <cstdint>
#include <limits>

#include "checkrt/extended_bits.h"

namespace checkrt {

static_assert(std::numeric_limits<double>::digits == 53 && std::numeric_limits<double>::is_iec559,
              "double must be the IEEE 754 binary64 format");

// Held when a value too large for a double was stored; raised as run-time
// error 205 by the next real arithmetic step (see realStep). The flag is
// run-wide state; these are the only ways to it.
namespace extended_detail {
extern const bool& realOverflowHeld;
}
[[gnu::always_inline]] inline bool realOverflowHeld() {
  return extended_detail::realOverflowHeld;
}
void holdRealOverflow();
void clearRealOverflow();

// Marks the start of a real arithmetic step: a held overflow ends the program
// here with run-time error 205, located right after this call in the caller.
[[gnu::noinline]] void raisePendingRealOverflow();
[[gnu::always_inline]] inline void realStep() {
  if (realOverflowHeld()) raisePendingRealOverflow();
}

}  // namespace checkrt

#if CHECKRT_SOFT_EXTENDED
#include "checkrt/extended_soft.h"
#else
#include "checkrt/extended_x87.h"
#endif

namespace checkrt {

// Each implementation gives:
// - Extended, the value type;
// - extendedFromInteger (32-bit) and widen (double), the exact conversions;
// - isLess, isLessOrEqual and isEqual (isGreater and isGreaterOrEqual follow);
// - add, sub (a - b), mul, div (a / b), squareRoot, absolute, and
//   timesPlusInteger (v * factor + n, two rounded steps);
// - extendedFromBits(signExponent, significand), signExponentBits and
//   significandBits: a value from its fields (sign and biased exponent in 16
//   bits, the 64-bit significand with its explicit integer bit), and back.

// The two other orders, the same in both implementations.
[[gnu::always_inline]] inline bool isGreater(Extended a, Extended b) {
  return isLess(b, a);
}
[[gnu::always_inline]] inline bool isGreaterOrEqual(Extended a, Extended b) {
  return isLessOrEqual(b, a);
}

// Stores v as a double, rounded to nearest with ties to even. A value that
// rounds beyond the double range is not stored (0 is returned) and is held as
// a pending overflow for the next real step, as the x87 holds an unmasked
// exception until its next floating-point instruction.
double narrow(Extended v);

// The same fields: unlike isEqual, 0 and -0 differ and a NaN is itself.
inline bool identical(Extended a, Extended b) {
  return signExponentBits(a) == signExponentBits(b) && significandBits(a) == significandBits(b);
}

}  // namespace checkrt
