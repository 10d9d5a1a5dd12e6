#include "checkrt/extended.h"

#include <cstring>

#include "checkrt/frame.h"
#include "run_state.h"

namespace checkrt {

void raisePendingRealOverflow() {
  clearRealOverflow();
  raiseRunError(errorFloatOverflow, __builtin_return_address(0), CHECKRT_CALLER_FRAME(),
                __builtin_frame_address(0));
}

namespace {

// The memory image of an x87 extended value: the significand, then sign and
// exponent. Only these first 10 bytes of a long double carry the value.
struct ExtendedImage {
  std::uint64_t significand;
  std::uint16_t signExponent;
};
constexpr std::size_t extendedValueBytes = 10;
static_assert(sizeof(ExtendedImage) >= extendedValueBytes &&
              sizeof(Extended) >= extendedValueBytes);

ExtendedImage imageOf(Extended v) {
  ExtendedImage image{};
  std::memcpy(&image, &v, extendedValueBytes);
  return image;
}

constexpr std::uint16_t exponentMask = 0x7FFF;

// The least magnitude that rounds beyond the double range: 2^1024 - 2^970, the
// midpoint between the largest double (2^1024 - 2^971) and 2^1024. A tie there
// rounds to the even neighbour 2^1024, so the bound itself overflows. As an
// extended value: 2^1023 (biased 0x3FFF + 1023 = 0x43FE) times 2 - 2^-53, the
// 64-bit significand with its top 54 bits set.
constexpr std::uint16_t doubleOverflowExponent = 0x43FE;
constexpr std::uint64_t doubleOverflowSignificand = 0xFFFFFFFFFFFFFC00;

bool roundsBeyondDouble(Extended v) {
  const std::uint16_t exponent = signExponentBits(v) & exponentMask;
  if (exponent != doubleOverflowExponent) return exponent > doubleOverflowExponent;
  return significandBits(v) >= doubleOverflowSignificand;
}

// Infinities and NaNs by their bits: storing a signalling NaN would leave an
// invalid operation pending in the x87.
double notFiniteAsDouble(Extended v) {
  const std::uint64_t sign = static_cast<std::uint64_t>(signExponentBits(v) >> 15) << 63;
  const bool isNaN = (significandBits(v) << 1) != 0;
  const std::uint64_t bits = sign | 0x7FF0000000000000 | (isNaN ? 0x0008000000000000 : 0);
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

}  // namespace

double narrow(Extended v) {
  realStep();
  if ((signExponentBits(v) & exponentMask) == exponentMask) return notFiniteAsDouble(v);
  if (roundsBeyondDouble(v)) {
    // The x87 would hold an overflow of its own here; keep ours instead, so
    // that it is raised by our next step and not by whatever instruction
    // happens to come next.
    holdRealOverflow();
    return 0;
  }
  // One store with the start-up rounding; underflow and inexact are masked.
  double d;
  asm volatile("fstpl %0" : "=m"(d) : "t"(v) : "st");
  return d;
}

Extended extendedFromBits(std::uint16_t signExponent, std::uint64_t significand) {
  const ExtendedImage image{significand, signExponent};
  Extended v = 0;
  std::memcpy(&v, &image, extendedValueBytes);
  return v;
}

std::uint16_t signExponentBits(Extended v) {
  return imageOf(v).signExponent;
}

std::uint64_t significandBits(Extended v) {
  return imageOf(v).significand;
}

}  // namespace checkrt
