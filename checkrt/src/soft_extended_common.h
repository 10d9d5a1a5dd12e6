#pragma once
// The common cases of the integer-code addition and multiplication, inline so
// that the steps of extended.h take them without a call: normal or zero
// operands whose result is normal. Each gives false where the general
// operation of soft_extended.h must decide.

#include <algorithm>
#include <cstdint>

#include "checkrt/extended_bits.h"

namespace checkrt {

__extension__ typedef unsigned __int128 Wide;

inline bool isNormal(ExtendedBits x) {
  const int field = x.signExponent & extendedExponentMask;
  return field != 0 && field != extendedExponentMask && (x.significand >> 63) != 0;
}

inline bool isZero(ExtendedBits x) {
  return (x.signExponent & extendedExponentMask) == 0 && x.significand == 0;
}

// kept (with its integer bit set) and rest, the 64 bits below it, rounded to
// nearest with ties to even; a carry out raises field.
inline void roundToNearest(std::uint64_t& kept, std::uint64_t rest, int& field) {
  constexpr std::uint64_t half = std::uint64_t{1} << 63;
  if (rest > half || (rest == half && (kept & 1) != 0)) {
    if (++kept == 0) {
      kept = half;
      ++field;
    }
  }
}

inline bool addsCommonly(ExtendedBits a, ExtendedBits b, ExtendedBits& sum) {
  if (isNormal(a) && isNormal(b) && ((a.signExponent ^ b.signExponent) & extendedSignBit) == 0) {
    const int aField = a.signExponent & extendedExponentMask;
    const int bField = b.signExponent & extendedExponentMask;
    const ExtendedBits& big = aField >= bField ? a : b;
    const ExtendedBits& small = aField >= bField ? b : a;
    const int distance = aField >= bField ? aField - bField : bField - aField;
    // From 65 on the smaller term lies below half a unit of the larger's last
    // place, so the sum rounds back to the larger term.
    if (distance >= 65) {
      sum = big;
      return true;
    }
    // 64 spare bits below the larger significand hold the smaller one exactly.
    const Wide high = Wide{big.significand} << 64;
    Wide total = high + ((Wide{small.significand} << 64) >> distance);
    int field = std::max(aField, bField);
    if (total < high) {
      // A carry out of bit 127, which needs a distance below 64 and so leaves
      // bit 0 clear: nothing is lost by the shift.
      total = (total >> 1) | (Wide{1} << 127);
      ++field;
    }
    auto kept = static_cast<std::uint64_t>(total >> 64);
    roundToNearest(kept, static_cast<std::uint64_t>(total), field);
    if (field >= extendedExponentMask) return false;  // overflow
    sum = {kept, static_cast<std::uint16_t>((a.signExponent & extendedSignBit) | field)};
    return true;
  }
  if (isZero(a) && isNormal(b)) {
    sum = b;
    return true;
  }
  if (isZero(b) && isNormal(a)) {
    sum = a;
    return true;
  }
  return false;
}

inline bool multipliesCommonly(ExtendedBits a, ExtendedBits b, ExtendedBits& product) {
  const auto sign = static_cast<std::uint16_t>((a.signExponent ^ b.signExponent) & extendedSignBit);
  if (isNormal(a) && isNormal(b)) {
    Wide full = Wide{a.significand} * b.significand;
    int field = (a.signExponent & extendedExponentMask) + (b.signExponent & extendedExponentMask) -
                extendedExponentBias;
    if ((full >> 127) != 0) {
      ++field;
    } else {
      full <<= 1;
    }
    auto kept = static_cast<std::uint64_t>(full >> 64);
    roundToNearest(kept, static_cast<std::uint64_t>(full), field);
    if (field <= 0 || field >= extendedExponentMask) return false;  // subnormal or overflow
    product = {kept, static_cast<std::uint16_t>(sign | field)};
    return true;
  }
  if ((isZero(a) && isNormal(b)) || (isZero(b) && isNormal(a))) {
    product = {0, sign};
    return true;
  }
  return false;
}

}  // namespace checkrt
