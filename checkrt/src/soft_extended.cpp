#include "soft_extended.h"

#include <cmath>

#include "checkrt/bits.h"
#include "soft_extended_common.h"

namespace checkrt {

namespace {

constexpr std::uint16_t signBit = extendedSignBit;
constexpr std::uint16_t exponentMask = extendedExponentMask;
constexpr int exponentBias = extendedExponentBias;
// The exponents of the leading significand bit of the least and the largest
// normal extended values.
constexpr int minExponent = 1 - exponentBias;
constexpr int maxExponent = exponentMask - 1 - exponentBias;
constexpr std::uint64_t integerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t quietBit = std::uint64_t{1} << 62;

// The x87's masked response to an invalid operation: the negative quiet NaN
// with only the integer and quiet bits set.
constexpr ExtendedBits indefinite{integerBit | quietBit, signBit | exponentMask};

enum class Kind : std::uint8_t { zero, finite, infinity, quietNaN, signallingNaN, unsupported };

// A value taken apart. For finite values the significand is normalised
// (integer bit set) and exponent is that of the integer bit, below
// minExponent for denormals.
struct Unpacked {
  bool negative;
  Kind kind;
  int exponent;
  std::uint64_t significand;
};

Unpacked unpack(ExtendedBits x) {
  const bool negative = (x.signExponent & signBit) != 0;
  const int field = x.signExponent & exponentMask;
  const std::uint64_t m = x.significand;
  if (field == exponentMask) {
    // Without the integer bit: the pseudo-infinities and pseudo-NaNs.
    if ((m & integerBit) == 0) return {negative, Kind::unsupported, 0, m};
    if ((m << 1) == 0) return {negative, Kind::infinity, 0, m};
    return {negative, (m & quietBit) != 0 ? Kind::quietNaN : Kind::signallingNaN, 0, m};
  }
  if (field == 0) {
    if (m == 0) return {negative, Kind::zero, 0, 0};
    // Denormals, and pseudo-denormals (integer bit set), which the unit takes
    // as denormal operands of the same value.
    const int shift = countLeadingZeros(m);
    return {negative, Kind::finite, minExponent - shift, m << shift};
  }
  // Unnormals: a valid exponent without the integer bit.
  if ((m & integerBit) == 0) return {negative, Kind::unsupported, 0, m};
  return {negative, Kind::finite, field - exponentBias, m};
}

bool isNaN(const Unpacked& x) {
  return x.kind == Kind::quietNaN || x.kind == Kind::signallingNaN;
}

bool faultsAsOperand(const Unpacked& x) {
  return x.kind == Kind::signallingNaN || x.kind == Kind::unsupported;
}

std::uint16_t signOf(bool negative) {
  return negative ? signBit : 0;
}

SoftResult exact(ExtendedBits value) {
  return {value, RealFault::none};
}

SoftResult fault(RealFault kind, ExtendedBits value = indefinite) {
  return {value, kind};
}

ExtendedBits zero(bool negative) {
  return {0, signOf(negative)};
}

ExtendedBits infinity(bool negative) {
  return {integerBit, static_cast<std::uint16_t>(signOf(negative) | exponentMask)};
}

ExtendedBits bitsOf(const Unpacked& x) {
  return {x.significand,
          static_cast<std::uint16_t>(signOf(x.negative) | (x.exponent + exponentBias))};
}

ExtendedBits quietened(const Unpacked& nan) {
  return {nan.significand | quietBit,
          static_cast<std::uint16_t>(signOf(nan.negative) | exponentMask)};
}

// The NaN an operation with a NaN operand yields, quietened: of a quiet and a
// signalling NaN the quiet one, otherwise the one with the larger
// significand, and on a tie the positive one.
ExtendedBits propagatedNaN(const Unpacked& a, const Unpacked& b) {
  if (!isNaN(a)) return quietened(b);
  if (!isNaN(b)) return quietened(a);
  if (a.kind != b.kind) return quietened(a.kind == Kind::quietNaN ? a : b);
  if (a.significand != b.significand) return quietened(a.significand > b.significand ? a : b);
  return quietened({a.negative && b.negative, a.kind, 0, a.significand});
}

// Operands of no valid format give the indefinite NaN, any other NaN passes
// through; a signalling NaN or an invalid format is an invalid operation.
bool takesNaNPath(const Unpacked& a, const Unpacked& b, SoftResult& result) {
  if (a.kind == Kind::unsupported || b.kind == Kind::unsupported) {
    result = {indefinite, RealFault::invalidOperation};
    return true;
  }
  if (!isNaN(a) && !isNaN(b)) return false;
  const bool signalling = a.kind == Kind::signallingNaN || b.kind == Kind::signallingNaN;
  result = {propagatedNaN(a, b), signalling ? RealFault::invalidOperation : RealFault::none};
  return true;
}

int leadingZeros(Wide m) {
  const auto high = static_cast<std::uint64_t>(m >> 64);
  return high != 0 ? countLeadingZeros(high)
                   : 64 + countLeadingZeros(static_cast<std::uint64_t>(m));
}

// m >> shift, with every bit shifted out gathered into bit 0.
Wide shiftRightSticky(Wide m, int shift) {
  if (shift <= 0) return m;
  if (shift >= 128) return m != 0 ? 1 : 0;
  const Wide lost = m & ((Wide{1} << shift) - 1);
  return (m >> shift) | (lost != 0 ? 1 : 0);
}

// A significand rounded to `digits` bits, to nearest with ties to even.
struct Rounded {
  std::uint64_t significand;  // normal exactly when its bit digits - 1 is set
  int exponent;               // of bit digits - 1
  bool overflow;
};

// Rounds m * 2^(exponent - 127), m > 0, whose bit 0 also stands for anything
// nonzero below it, to a format of `digits` significand bits whose normals
// have exponents minimum..maximum. Below the normals the value is shifted to
// the least exponent first, so that a subnormal result is rounded only once.
Rounded roundSignificand(Wide m, int exponent, int digits, int minimum, int maximum) {
  const int normalising = leadingZeros(m);
  m <<= normalising;
  exponent -= normalising;
  if (exponent < minimum) {
    m = shiftRightSticky(m, minimum - exponent);
    exponent = minimum;
  }
  const int dropped = 128 - digits;
  auto kept = static_cast<std::uint64_t>(m >> dropped);
  const Wide rest = m & ((Wide{1} << dropped) - 1);
  const Wide half = Wide{1} << (dropped - 1);
  if (rest > half || (rest == half && (kept & 1) != 0)) {
    ++kept;
    // A carry out of the top bit: the significand became 2^digits.
    const bool carried = digits == 64 ? kept == 0 : (kept >> digits) != 0;
    if (carried) {
      kept = std::uint64_t{1} << (digits - 1);
      ++exponent;
    }
  }
  return {kept, exponent, exponent > maximum};
}

SoftResult roundToExtended(bool negative, Wide m, int exponent) {
  const Rounded r = roundSignificand(m, exponent, 64, minExponent, maxExponent);
  if (r.overflow) return fault(RealFault::overflow, infinity(negative));
  const int field = (r.significand & integerBit) != 0 ? r.exponent + exponentBias : 0;
  return exact({r.significand, static_cast<std::uint16_t>(signOf(negative) | field)});
}

// Finite values, |a| >= |b|, b's sign already that of the term it stands for.
SoftResult addMagnitudes(const Unpacked& a, const Unpacked& b) {
  // 63 spare bits below each significand and one above for the carry.
  const Wide big = Wide{a.significand} << 63;
  const Wide small = shiftRightSticky(Wide{b.significand} << 63, a.exponent - b.exponent);
  if (a.negative == b.negative) return roundToExtended(a.negative, big + small, a.exponent + 1);
  const Wide difference = big - small;
  if (difference == 0) return exact(zero(false));  // x - x is +0 to nearest
  return roundToExtended(a.negative, difference, a.exponent + 1);
}

bool magnitudeBelow(const Unpacked& a, const Unpacked& b) {
  if (a.exponent != b.exponent) return a.exponent < b.exponent;
  return a.significand < b.significand;
}

SoftResult addUnpacked(const Unpacked& a, const Unpacked& b) {
  SoftResult nan;
  if (takesNaNPath(a, b, nan)) return nan;
  if (a.kind == Kind::infinity) {
    if (b.kind == Kind::infinity && a.negative != b.negative) {
      return fault(RealFault::invalidOperation);
    }
    return exact(infinity(a.negative));
  }
  if (b.kind == Kind::infinity) return exact(infinity(b.negative));
  if (a.kind == Kind::zero && b.kind == Kind::zero) return exact(zero(a.negative && b.negative));
  // A zero term leaves the other as it is, except that a pseudo-denormal
  // comes out in its normal form.
  if (a.kind == Kind::zero)
    return roundToExtended(b.negative, Wide{b.significand}, b.exponent + 64);
  if (b.kind == Kind::zero)
    return roundToExtended(a.negative, Wide{a.significand}, a.exponent + 64);
  return magnitudeBelow(a, b) ? addMagnitudes(b, a) : addMagnitudes(a, b);
}

SoftResult mulUnpacked(const Unpacked& a, const Unpacked& b) {
  SoftResult nan;
  if (takesNaNPath(a, b, nan)) return nan;
  const bool negative = a.negative != b.negative;
  const bool aInfinite = a.kind == Kind::infinity;
  const bool bInfinite = b.kind == Kind::infinity;
  if (aInfinite || bInfinite) {
    if (a.kind == Kind::zero || b.kind == Kind::zero) return fault(RealFault::invalidOperation);
    return exact(infinity(negative));
  }
  if (a.kind == Kind::zero || b.kind == Kind::zero) return exact(zero(negative));
  // The product's bit 126 stands for 2^(ea + eb).
  const Wide product = Wide{a.significand} * b.significand;
  return roundToExtended(negative, product, a.exponent + b.exponent + 1);
}

SoftResult divUnpacked(const Unpacked& a, const Unpacked& b) {
  SoftResult nan;
  if (takesNaNPath(a, b, nan)) return nan;
  const bool negative = a.negative != b.negative;
  if (a.kind == Kind::infinity) {
    if (b.kind == Kind::infinity) return fault(RealFault::invalidOperation);
    return exact(infinity(negative));
  }
  if (b.kind == Kind::infinity) return exact(zero(negative));
  if (b.kind == Kind::zero) {
    if (a.kind == Kind::zero) return fault(RealFault::invalidOperation);
    return fault(RealFault::divisionByZero, infinity(negative));
  }
  if (a.kind == Kind::zero) return exact(zero(negative));
  // Two 64-bit quotient digits with the integer bit of the first at bit 63,
  // then the remainder as a sticky bit.
  const bool below = a.significand < b.significand;
  const Wide dividend = Wide{a.significand} << (below ? 64 : 63);
  const auto high = static_cast<std::uint64_t>(dividend / b.significand);
  const Wide remainder = (dividend % b.significand) << 64;
  const auto low = static_cast<std::uint64_t>(remainder / b.significand);
  const bool sticky = remainder % b.significand != 0;
  const Wide quotient = (Wide{high} << 64) | low | (sticky ? 1 : 0);
  return roundToExtended(negative, quotient, a.exponent - b.exponent - (below ? 1 : 0));
}

// The integer square root of n, 2^126 <= n < 2^128, and the remainder
// n - root^2: an estimate from the double square root of n's top half, one
// Newton step, then corrected to the exact root.
struct IntegerRoot {
  std::uint64_t root;
  Wide remainder;
};

IntegerRoot integerSquareRoot(Wide n) {
  constexpr std::uint64_t largest = ~std::uint64_t{0};
  const auto top = static_cast<std::uint64_t>(n >> 64);
  // Within 2^12 of the root, and at least 2^63: the double root of top is off
  // by less than 2^-52 of itself. Near 2^64 it may round up to 2^64.
  const double rough = std::sqrt(static_cast<double>(top)) * 0x1p32;
  const std::uint64_t estimate = rough >= 0x1p64 ? largest : static_cast<std::uint64_t>(rough);
  const Wide newton = (Wide{estimate} + n / estimate) >> 1;
  auto root = newton > largest ? largest : static_cast<std::uint64_t>(newton);
  while (Wide{root} * root > n) --root;
  while (root != largest && Wide{root + 1} * (root + 1) <= n) ++root;
  return {root, n - Wide{root} * root};
}

SoftResult squareRootUnpacked(const Unpacked& a) {
  SoftResult nan;
  if (takesNaNPath(a, a, nan)) return nan;
  if (a.kind == Kind::zero) return exact(zero(a.negative));  // the root of -0 is -0
  if (a.negative) return fault(RealFault::invalidOperation);
  if (a.kind == Kind::infinity) return exact(infinity(false));
  // a = n * 2^(2k) with n of 127 or 128 bits, so that the root of n has 64.
  const bool odd = (a.exponent & 1) != 0;
  const Wide n = Wide{a.significand} << (odd ? 64 : 63);
  const IntegerRoot r = integerSquareRoot(n);
  // No root lies on a midpoint; it lies above root + 1/2 exactly when the
  // remainder exceeds root, and is inexact when the remainder is nonzero.
  const std::uint64_t below = r.remainder > r.root ? integerBit | 1 : (r.remainder != 0 ? 1 : 0);
  // The root's integer bit stands for 2^floor(ea / 2).
  const int exponent = (a.exponent - (odd ? 1 : 0)) / 2;
  return roundToExtended(false, (Wide{r.root} << 64) | below, exponent);
}

}  // namespace

SoftResult softAdd(ExtendedBits a, ExtendedBits b) {
  ExtendedBits sum;
  if (addsCommonly(a, b, sum)) return exact(sum);
  return addUnpacked(unpack(a), unpack(b));
}

SoftResult softSub(ExtendedBits a, ExtendedBits b) {
  // A NaN keeps its sign: it passes through the subtraction as it is.
  Unpacked negated = unpack(b);
  if (!isNaN(negated)) negated.negative = !negated.negative;
  return addUnpacked(unpack(a), negated);
}

SoftResult softMul(ExtendedBits a, ExtendedBits b) {
  ExtendedBits product;
  if (multipliesCommonly(a, b, product)) return exact(product);
  return mulUnpacked(unpack(a), unpack(b));
}

SoftResult softDiv(ExtendedBits a, ExtendedBits b) {
  return divUnpacked(unpack(a), unpack(b));
}

SoftResult softSquareRoot(ExtendedBits a) {
  return squareRootUnpacked(unpack(a));
}

ExtendedBits softAbsolute(ExtendedBits a) {
  return {a.significand, static_cast<std::uint16_t>(a.signExponent & exponentMask)};
}

SoftComparison softCompare(ExtendedBits a, ExtendedBits b, bool ordered) {
  const Unpacked x = unpack(a);
  const Unpacked y = unpack(b);
  if (faultsAsOperand(x) || faultsAsOperand(y)) {
    return {RealOrder::unordered, RealFault::invalidOperation};
  }
  if (isNaN(x) || isNaN(y)) {
    return {RealOrder::unordered, ordered ? RealFault::invalidOperation : RealFault::none};
  }
  if (x.kind == Kind::zero && y.kind == Kind::zero) return {RealOrder::equal, RealFault::none};
  if (x.negative != y.negative) {
    return {x.negative ? RealOrder::less : RealOrder::greater, RealFault::none};
  }
  // Same sign: order the magnitudes, zeros below and infinities above all.
  const auto rank = [](const Unpacked& v) {
    return v.kind == Kind::zero ? 0 : v.kind == Kind::infinity ? 2 : 1;
  };
  RealOrder magnitude = RealOrder::equal;
  if (rank(x) != rank(y)) {
    magnitude = rank(x) < rank(y) ? RealOrder::less : RealOrder::greater;
  } else if (rank(x) == 1 && (x.exponent != y.exponent || x.significand != y.significand)) {
    magnitude = magnitudeBelow(x, y) ? RealOrder::less : RealOrder::greater;
  }
  if (!x.negative || magnitude == RealOrder::equal) return {magnitude, RealFault::none};
  return {magnitude == RealOrder::less ? RealOrder::greater : RealOrder::less, RealFault::none};
}

SoftResult softFromDouble(std::uint64_t doubleBits) {
  const bool negative = (doubleBits >> 63) != 0;
  const int field = static_cast<int>((doubleBits >> 52) & 0x7FF);
  const std::uint64_t fraction = doubleBits & ((std::uint64_t{1} << 52) - 1);
  if (field == 0x7FF) {
    if (fraction == 0) return exact(infinity(negative));
    const ExtendedBits nan{integerBit | quietBit | (fraction << 11),
                           static_cast<std::uint16_t>(signOf(negative) | exponentMask)};
    const bool quiet = (fraction >> 51) != 0;
    return quiet ? exact(nan) : fault(RealFault::invalidOperation, nan);
  }
  if (field == 0) {
    if (fraction == 0) return exact(zero(negative));
    // A subnormal double, fraction * 2^-1074, is a normal extended value.
    const int shift = countLeadingZeros(fraction);
    return exact(bitsOf({negative, Kind::finite, 63 - shift - 1074, fraction << shift}));
  }
  return exact(bitsOf({negative, Kind::finite, field - 1023, integerBit | (fraction << 11)}));
}

SoftNarrowing softNarrow(ExtendedBits a) {
  const Unpacked x = unpack(a);
  const std::uint64_t sign = std::uint64_t{x.negative} << 63;
  constexpr std::uint64_t doubleInfinity = std::uint64_t{0x7FF} << 52;
  switch (x.kind) {
    case Kind::zero:
      return {sign, RealFault::none};
    case Kind::infinity:
      return {sign | doubleInfinity, RealFault::none};
    case Kind::unsupported:
      return {0xFFF8000000000000, RealFault::invalidOperation};
    case Kind::quietNaN:
    case Kind::signallingNaN: {
      // The top 52 fraction bits survive, quietened.
      const std::uint64_t nan =
          sign | doubleInfinity | (std::uint64_t{1} << 51) | ((x.significand << 1) >> 12);
      return {nan, x.kind == Kind::signallingNaN ? RealFault::invalidOperation : RealFault::none};
    }
    case Kind::finite:
      break;
  }
  const Rounded r = roundSignificand(Wide{x.significand} << 64, x.exponent, 53, -1022, 1023);
  if (r.overflow) return {sign | doubleInfinity, RealFault::overflow};
  constexpr std::uint64_t hiddenBit = std::uint64_t{1} << 52;
  const bool normal = (r.significand & hiddenBit) != 0;
  const std::uint64_t field = normal ? static_cast<std::uint64_t>(r.exponent + 1023) : 0;
  return {sign | (field << 52) | (r.significand & (hiddenBit - 1)), RealFault::none};
}

}  // namespace checkrt
