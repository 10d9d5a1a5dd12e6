#pragma once
// The extended steps in integer code, for processors without the x87 unit:
// the same bits, and the same run-time errors where the unit would trap.
// Included by extended.h.
//
// Each step is a call out of line, so that a step that faults raises its
// run-time error located right after that call, with the calling routine's
// frame as error frame: the routine in which the x87 instruction would have
// trapped.

#include <cstdint>

#include "checkrt/bits.h"

namespace checkrt {

using Extended = ExtendedBits;

[[gnu::always_inline]] constexpr Extended extendedFromInteger(std::int32_t n) {
  return extendedBitsOfInteger(n);
}

[[gnu::noinline]] Extended widenStep(std::uint64_t doubleBits);
[[gnu::always_inline]] inline Extended widen(double d) {
  return widenStep(bitCast<std::uint64_t>(d));
}

[[gnu::noinline]] bool isLessStep(Extended a, Extended b);
[[gnu::noinline]] bool isLessOrEqualStep(Extended a, Extended b);
[[gnu::noinline]] bool isEqualStep(Extended a, Extended b);
[[gnu::noinline]] Extended addStep(Extended a, Extended b);
[[gnu::noinline]] Extended subStep(Extended a, Extended b);
[[gnu::noinline]] Extended mulStep(Extended a, Extended b);
[[gnu::noinline]] Extended divStep(Extended a, Extended b);
[[gnu::noinline]] Extended squareRootStep(Extended a);

// Every step: a held overflow is raised first, in the calling routine, then
// the operation runs out of line.
template <auto operation, typename... Operands>
[[gnu::always_inline]] inline auto afterRealStep(Operands... operands) {
  realStep();
  return operation(operands...);
}

[[gnu::always_inline]] inline bool isLess(Extended a, Extended b) {
  return afterRealStep<isLessStep>(a, b);
}
[[gnu::always_inline]] inline bool isLessOrEqual(Extended a, Extended b) {
  return afterRealStep<isLessOrEqualStep>(a, b);
}
[[gnu::always_inline]] inline bool isEqual(Extended a, Extended b) {
  return afterRealStep<isEqualStep>(a, b);
}
[[gnu::always_inline]] inline Extended add(Extended a, Extended b) {
  return afterRealStep<addStep>(a, b);
}
[[gnu::always_inline]] inline Extended sub(Extended a, Extended b) {
  return afterRealStep<subStep>(a, b);
}
[[gnu::always_inline]] inline Extended mul(Extended a, Extended b) {
  return afterRealStep<mulStep>(a, b);
}
[[gnu::always_inline]] inline Extended div(Extended a, Extended b) {
  return afterRealStep<divStep>(a, b);
}
[[gnu::always_inline]] inline Extended squareRoot(Extended a) {
  return afterRealStep<squareRootStep>(a);
}

// v * factor, then + n: two steps, each rounded, in that order (never fused).
[[gnu::always_inline]] inline Extended timesPlusInteger(Extended v, Extended factor,
                                                        std::int32_t n) {
  return add(mul(v, factor), extendedFromInteger(n));
}

[[gnu::always_inline]] constexpr Extended extendedFromBits(std::uint16_t signExponent,
                                                           std::uint64_t significand) {
  return {significand, signExponent};
}
[[gnu::always_inline]] constexpr std::uint16_t signExponentBits(Extended v) {
  return v.signExponent;
}
[[gnu::always_inline]] constexpr std::uint64_t significandBits(Extended v) {
  return v.significand;
}

// Exact: the sign bit cleared.
[[gnu::always_inline]] inline Extended absolute(Extended a) {
  realStep();
  return {a.significand, static_cast<std::uint16_t>(a.signExponent & extendedExponentMask)};
}

}  // namespace checkrt
