// The parts of the x87 implementation of extended.h that are not inline.

#include <cstring>

#include "checkrt/extended.h"
#include "extended_store.h"

namespace checkrt {

namespace {

// Only the first 10 bytes of a long double carry the value: its memory image.
constexpr std::size_t extendedValueBytes = 10;
static_assert(sizeof(ExtendedBits) >= extendedValueBytes && sizeof(Extended) >= extendedValueBytes);

ExtendedBits bitsOf(Extended v) {
  ExtendedBits bits{};
  std::memcpy(&bits, &v, extendedValueBytes);
  return bits;
}

}  // namespace

DoubleStore storeAsDouble(Extended v) {
  // One store with the start-up rounding; underflow and inexact are masked.
  double d;
  asm volatile("fstpl %0" : "=m"(d) : "t"(v) : "st");
  return {d, false};
}

Extended extendedFromBits(std::uint16_t signExponent, std::uint64_t significand) {
  const ExtendedBits bits{significand, signExponent};
  Extended v = 0;
  std::memcpy(&v, &bits, extendedValueBytes);
  return v;
}

std::uint16_t signExponentBits(Extended v) {
  return bitsOf(v).signExponent;
}

std::uint64_t significandBits(Extended v) {
  return bitsOf(v).significand;
}

}  // namespace checkrt
