#pragma once
// Extended-precision arithmetic: the x87 80-bit format, every step rounded to
// a 64-bit significand, to nearest with ties to even (the start-up mode).
//
// Every real step of the run-time library and the checkers goes through these
// operations, so that the written order is the executed order: each is one x87
// instruction in an asm block the compiler can neither fold, reorder nor fuse,
// followed by fwait so that an unmasked overflow traps right at its step.

#include <cstdint>
#include <limits>

namespace checkrt {

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must be the x87 80-bit format with a 64-bit significand");
static_assert(std::numeric_limits<double>::digits == 53 && std::numeric_limits<double>::is_iec559,
              "double must be the IEEE 754 binary64 format");

// Held when a value too large for a double was stored; raised as run-time
// error 205 by the next real arithmetic step (see realStep). The flag is
// run-wide state; these are the only ways to it.
namespace run_state_view {
extern const bool& realOverflowHeld;
}
[[gnu::always_inline]] inline bool realOverflowHeld() {
  return run_state_view::realOverflowHeld;
}
void holdRealOverflow();
void clearRealOverflow();

// Marks the start of a real arithmetic step: a held overflow ends the program
// here with run-time error 205, located right after this call in the caller.
[[gnu::noinline]] void raisePendingRealOverflow();
[[gnu::always_inline]] inline void realStep() {
  if (realOverflowHeld()) raisePendingRealOverflow();
}

// Exact conversions into the format: every 32-bit integer and every double
// has an extended value of its own.
[[gnu::always_inline]] constexpr Extended extendedFromInteger(std::int32_t n) {
  return static_cast<Extended>(n);
}
[[gnu::always_inline]] inline Extended widen(double d) {
  return static_cast<Extended>(d);
}

// Comparisons are real steps too: the unit would raise a held exception there.
[[gnu::always_inline]] inline bool isLess(Extended a, Extended b) {
  realStep();
  return a < b;
}
[[gnu::always_inline]] inline bool isLessOrEqual(Extended a, Extended b) {
  realStep();
  return a <= b;
}
[[gnu::always_inline]] inline bool isGreater(Extended a, Extended b) {
  return isLess(b, a);
}
[[gnu::always_inline]] inline bool isGreaterOrEqual(Extended a, Extended b) {
  return isLessOrEqual(b, a);
}
[[gnu::always_inline]] inline bool isEqual(Extended a, Extended b) {
  realStep();
  return a == b;
}

[[gnu::always_inline]] inline Extended add(Extended a, Extended b) {
  realStep();
  asm volatile("faddp\n\tfwait" : "+t"(a) : "u"(b) : "st(1)");
  return a;
}

// a - b
[[gnu::always_inline]] inline Extended sub(Extended a, Extended b) {
  realStep();
  // Intel FSUBRP ST(1), ST(0) is spelled fsubp here (the AT&T reversal):
  // ST(1) = ST(0) - ST(1) = a - b, then pop.
  asm volatile("fsubp\n\tfwait" : "+t"(a) : "u"(b) : "st(1)");
  return a;
}

[[gnu::always_inline]] inline Extended mul(Extended a, Extended b) {
  realStep();
  asm volatile("fmulp\n\tfwait" : "+t"(a) : "u"(b) : "st(1)");
  return a;
}

// a / b
[[gnu::always_inline]] inline Extended div(Extended a, Extended b) {
  realStep();
  asm volatile("fdivp\n\tfwait" : "+t"(a) : "u"(b) : "st(1)");
  return a;
}

[[gnu::always_inline]] inline Extended squareRoot(Extended a) {
  realStep();
  asm volatile("fsqrt\n\tfwait" : "+t"(a));
  return a;
}

// Exact: the sign bit cleared.
[[gnu::always_inline]] inline Extended absolute(Extended a) {
  realStep();
  asm volatile("fabs" : "+t"(a));
  return a;
}

// Stores v as a double, rounded to nearest with ties to even. A value that
// rounds beyond the double range is not stored (0 is returned) and is held as
// a pending overflow for the next real step, as the x87 holds an unmasked
// exception until its next floating-point instruction.
double narrow(Extended v);

// An extended value from its fields: sign and biased exponent (16 bits) and
// the 64-bit significand with its explicit integer bit.
Extended extendedFromBits(std::uint16_t signExponent, std::uint64_t significand);
std::uint16_t signExponentBits(Extended v);
std::uint64_t significandBits(Extended v);

}  // namespace checkrt
