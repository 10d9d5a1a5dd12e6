#include "checkrt/real_reading.h"

#include <cstdint>

#include "real_reading_lexer.h"

namespace checkrt {

namespace {

// Integer constants convert exactly; no decimal text is rounded here.
constexpr Extended ten = extendedFromInteger(10);
constexpr Extended one = extendedFromInteger(1);
constexpr Extended minusOne = extendedFromInteger(-1);

// v = v * 10 + d for each digit: the product is rounded before the digit is
// added.
Extended appendDigits(Extended v, std::string_view digits) {
  for (const char c : digits) v = timesPlusInteger(v, ten, c - '0');
  return v;
}

// The fraction digits go into v like integer digits; their scale s is built
// alongside and divided out once at the end.
Extended appendFraction(Extended v, std::string_view digits) {
  Extended s = one;
  for (const char c : digits) {
    v = timesPlusInteger(v, ten, c - '0');
    s = mul(s, ten);
  }
  return div(v, s);
}

// The count is a 32-bit integer that wraps modulo 2^32 for long runs of
// exponent digits (unsigned here, so the wrap is well defined). A wrapped
// count of 0 or less leaves the power at 1; a positive one is used as it is
// and normally overflows.
std::int32_t exponentCount(std::string_view digits) {
  std::uint32_t count = 0;
  for (const char c : digits) count = count * 10u + static_cast<std::uint32_t>(c - '0');
  return static_cast<std::int32_t>(count);
}

// 10^count by repeated multiplication, never from a table: the rounding of
// each step belongs to the result. From 4933 on it overflows (205) on the way.
Extended powerOfTen(std::int32_t count) {
  Extended p = one;
  for (std::int32_t i = 0; i < count; ++i) p = mul(p, ten);
  return p;
}

}  // namespace

Extended realFromParts(const RealTokenParts& parts) {
  Extended v = appendDigits(extendedFromInteger(0), parts.integerDigits);
  if (parts.hasPoint) v = appendFraction(v, parts.fractionDigits);
  const Extended p = powerOfTen(exponentCount(parts.exponentDigits));
  v = parts.exponentNegative ? div(v, p) : mul(v, p);
  // By multiplication, as every other step: -0 gives negative zero.
  if (parts.negative) v = mul(v, minusOne);
  return v;
}

bool realFromToken(std::string_view token, Extended& value) {
  RealTokenParts parts;
  if (!lexRealToken(token, parts)) return false;
  value = realFromParts(parts);
  return true;
}

}  // namespace checkrt
