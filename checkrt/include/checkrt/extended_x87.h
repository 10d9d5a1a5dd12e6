#pragma once
// The extended steps as x87 instructions: each is one instruction in an asm
// block the compiler can neither fold, reorder nor fuse, followed by fwait so
// that an unmasked exception traps right at its step. Included by extended.h.

#include <cstdint>
#include <cstring>
#include <limits>

#if !defined(__x86_64__) && !defined(__i386__)
#error "the x87 steps need an x86 processor; build with CHECKERS_SOFT_EXTENDED"
#endif

namespace checkrt {

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must be the x87 80-bit format with a 64-bit significand");

// Only the first 10 bytes of a long double carry the value: its memory image.
inline constexpr std::size_t extendedValueBytes = 10;
static_assert(sizeof(ExtendedBits) >= extendedValueBytes && sizeof(Extended) >= extendedValueBytes);

[[gnu::always_inline]] inline Extended extendedFromBits(std::uint16_t signExponent,
                                                        std::uint64_t significand) {
  const ExtendedBits bits{significand, signExponent};
  Extended v = 0;
  std::memcpy(&v, &bits, extendedValueBytes);
  return v;
}
[[gnu::always_inline]] inline ExtendedBits extendedBitsOf(Extended v) {
  ExtendedBits bits{};
  std::memcpy(&bits, &v, extendedValueBytes);
  return bits;
}
[[gnu::always_inline]] inline std::uint16_t signExponentBits(Extended v) {
  return extendedBitsOf(v).signExponent;
}
[[gnu::always_inline]] inline std::uint64_t significandBits(Extended v) {
  return extendedBitsOf(v).significand;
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
[[gnu::always_inline]] inline bool isEqual(Extended a, Extended b) {
  realStep();
  return a == b;
}

[[gnu::always_inline]] inline Extended add(Extended a, Extended b) {
  realStep();
  asm volatile("faddp\n\tfwait" : "+t"(a) : "u"(b) : "st(1)");
  return a;
}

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

// v * factor, then + n: two steps, each rounded, in that order (never fused).
// The integer enters the sum exactly; no held overflow can arise between the
// two, so one check serves both.
[[gnu::always_inline]] inline Extended timesPlusInteger(Extended v, Extended factor,
                                                        std::int32_t n) {
  realStep();
  asm volatile("fmul %%st(1), %%st\n\tfwait\n\tfiaddl %2\n\tfwait" : "+t"(v) : "u"(factor), "m"(n));
  return v;
}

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

}  // namespace checkrt
