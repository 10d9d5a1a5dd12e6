#include "checkrt/real_text.h"

#include <cstdint>
#include <string_view>

#include "checkrt/bits.h"
#include "checkrt/extended.h"
#include "real_text_constants.h"

namespace checkrt {

namespace {

constexpr int mantissaDigits = 16;
// Values that can take part in the integer digits: 16 digits and one for
// rounding, plus one spare.
constexpr int integerListCapacity = 18;

// trunc and frac are exact: they clear or keep significand bits.
Extended truncate(Extended v) {
  const std::uint16_t signExponent = signExponentBits(v);
  const int exponent = (signExponent & extendedExponentMask) - extendedExponentBias;
  if (exponent < 0) return extendedFromBits(signExponent & extendedSignBit, 0);
  if (exponent >= 63) return v;
  const std::uint64_t fractionBits = (std::uint64_t{1} << (63 - exponent)) - 1;
  return extendedFromBits(signExponent, significandBits(v) & ~fractionBits);
}

Extended fraction(Extended v) {
  return sub(v, truncate(v));
}

// The integer part of a small value (a digit, or 10 after a rounding); a
// difference that fell just below 0 gives 0.
int digitOf(Extended v) {
  const std::uint16_t signExponent = signExponentBits(v);
  const int exponent = (signExponent & extendedExponentMask) - extendedExponentBias;
  if (exponent < 0 || (signExponent & extendedSignBit) != 0) return 0;
  return static_cast<int>(significandBits(v) >> (63 - exponent));
}

// The placeholder digit 0 first, then the mantissa digits.
struct DigitRow {
  int digits[1 + mantissaDigits] = {};
  int count = 1;
};

// Adds one to digit k, carrying into the digits before it; a carry out of the
// first mantissa digit raises the placeholder.
void addOneAt(DigitRow& row, int k) {
  ++row.digits[k];
  while (k > 0 && row.digits[k] == 10) {
    row.digits[k] = 0;
    ++row.digits[--k];
  }
}

void addOneToLast(DigitRow& row) {
  addOneAt(row, row.count - 1);
}

// A digit of 10 or more (from rounding in a step before) keeps its excess as
// a carry into the digit before it.
void appendDigit(DigitRow& row, int digit) {
  const bool carry = digit >= 10;
  row.digits[row.count++] = carry ? digit - 10 : digit;
  if (carry) addOneAt(row, row.count - 2);
}

struct Conversion {
  DigitRow row;
  int remaining = mantissaDigits;  // P
  int exponent = 0;                // E
};

// The digits of the integer part. The list holds v, v / 10, v / 100, ..., each
// divided from the one before, down to the last value above ONE_LOW; the
// digits are taken back from that last one. Only the 18 most recent values
// can take part, so only they are kept.
void takeIntegerDigits(Conversion& c, Extended v, const RealTextConstants& k) {
  Extended list[integerListCapacity];
  int m = 0;
  for (Extended w = v; isGreater(w, k.oneLow); w = div(w, k.ten))
    list[m++ % integerListCapacity] = w;
  c.exponent = m - 1;
  Extended acc = extendedFromInteger(0);
  int next = m - 1;
  for (; next >= 0 && c.remaining > 0; --next) {
    const Extended u = list[next % integerListCapacity];
    appendDigit(c.row, digitOf(sub(u, acc)));
    --c.remaining;
    acc = mul(truncate(u), k.ten);
  }
  if (c.remaining == 0 && next >= 0) {
    const Extended u = list[next % integerListCapacity];
    if (isGreater(extendedFromInteger(digitOf(sub(u, acc))), k.fiveLow)) addOneToLast(c.row);
  }
}

// Scales a pure fraction up to the first significant digit.
Extended normalise(Conversion& c, Extended f, const RealTextConstants& k) {
  while (isLess(f, k.tenthLow)) {
    f = mul(f, k.ten);
    --c.exponent;
  }
  --c.exponent;
  return f;
}

// Adds half a unit of the last digit still to come; a carry past the point
// goes to the last digit of the row.
Extended roundFraction(Conversion& c, Extended f, const RealTextConstants& k) {
  Extended r = k.half;
  for (int i = 0; i < c.remaining; ++i) r = div(r, k.ten);
  if (isGreaterOrEqual(f, r)) f = add(f, r);
  if (digitOf(f) == 1) {
    addOneToLast(c.row);
    f = fraction(f);
  }
  return f;
}

void takeFractionDigits(Conversion& c, Extended f, const RealTextConstants& k) {
  for (; c.remaining > 0; --c.remaining) {
    f = isGreater(f, k.oneLow) ? mul(fraction(f), k.ten) : mul(f, k.ten);
    appendDigit(c.row, digitOf(f));
  }
}

void writeExponent(char* at, int exponent) {
  at[0] = 'E';
  at[1] = exponent < 0 ? '-' : '+';
  const int magnitude = exponent < 0 ? -exponent : exponent;
  at[2] = static_cast<char>('0' + magnitude / 100 % 10);
  at[3] = static_cast<char>('0' + magnitude / 10 % 10);
  at[4] = static_cast<char>('0' + magnitude % 10);
}

RealText assemble(bool negative, Conversion& c) {
  // A raised placeholder becomes the first digit; the last one then drops.
  const int first = c.row.digits[0] != 0 ? 0 : 1;
  c.exponent += 1 - first;
  RealText text;
  text.bytes[0] = negative ? '-' : ' ';
  text.bytes[1] = static_cast<char>('0' + c.row.digits[first]);
  text.bytes[2] = '.';
  for (int i = 1; i < mantissaDigits; ++i) {
    text.bytes[2 + i] = static_cast<char>('0' + c.row.digits[first + i]);
  }
  writeExponent(text.bytes + 18, c.exponent);
  return text;
}

RealText rightAligned(std::string_view word) {
  RealText text;
  const std::size_t start = realTextLength - word.size();
  for (std::size_t i = 0; i < realTextLength; ++i) {
    text.bytes[i] = i < start ? ' ' : word[i - start];
  }
  return text;
}

}  // namespace

RealText realToText(double x) {
  const std::uint64_t bits = bitCast<std::uint64_t>(x);
  const bool negative = (bits >> 63) != 0;
  constexpr std::uint64_t doubleExponentMask = 0x7FF0000000000000;
  if ((bits & doubleExponentMask) == doubleExponentMask) {
    if ((bits & ~doubleExponentMask & ~(std::uint64_t{1} << 63)) != 0) return rightAligned("NaN");
    return rightAligned(negative ? "-Inf" : "Inf");
  }
  const RealTextConstants k;
  // Widening a double is exact.
  const Extended v = absolute(widen(x));
  Conversion c;
  const bool hasIntegerPart = isGreater(v, k.oneLow);
  if (hasIntegerPart) takeIntegerDigits(c, v, k);
  Extended f = hasIntegerPart ? fraction(v) : v;
  if (c.row.count == 1 && !isEqual(f, extendedFromInteger(0))) f = normalise(c, f, k);
  f = roundFraction(c, f, k);
  takeFractionDigits(c, f, k);
  return assemble(negative, c);
}

}  // namespace checkrt
