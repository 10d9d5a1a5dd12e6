#pragma once
// The fields of an x87 80-bit extended value, laid out as its memory image:
// the 64-bit significand with its explicit integer bit, then sign and 15-bit
// biased exponent.

#include <cstdint>

#include "checkrt/bits.h"

namespace checkrt {

struct ExtendedBits {
  std::uint64_t significand;
  std::uint16_t signExponent;
};

inline constexpr std::uint16_t extendedSignBit = 0x8000;
inline constexpr std::uint16_t extendedExponentMask = 0x7FFF;
inline constexpr int extendedExponentBias = 0x3FFF;

// Exact: every 64-bit integer has an extended value.
constexpr ExtendedBits extendedBitsOfInteger(std::int64_t n) {
  if (n == 0) return {0, 0};
  // The magnitude in unsigned arithmetic, so that the least n is no overflow.
  const std::uint64_t magnitude =
      n < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
  const int shift = countLeadingZeros(magnitude);
  const auto exponent = static_cast<std::uint16_t>(extendedExponentBias + 63 - shift);
  return {magnitude << shift, static_cast<std::uint16_t>((n < 0 ? extendedSignBit : 0) | exponent)};
}

}  // namespace checkrt
