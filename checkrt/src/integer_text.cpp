#include "checkrt/integer_text.h"

namespace checkrt {

namespace {

inline constexpr std::uint32_t notADigit = 36;

std::uint32_t digitValue(char byte) {
  if (byte >= '0' && byte <= '9') return static_cast<std::uint32_t>(byte - '0');
  if (byte >= 'A' && byte <= 'F') return static_cast<std::uint32_t>(byte - 'A' + 10);
  if (byte >= 'a' && byte <= 'f') return static_cast<std::uint32_t>(byte - 'a' + 10);
  return notADigit;
}

std::uint32_t baseOfPrefix(char byte) {
  switch (byte) {
    case '$':
      return 16;
    case '%':
      return 2;
    case '&':
      return 8;
    default:
      return 0;
  }
}

}  // namespace

bool integerFromToken(std::string_view token, std::int32_t& value) {
  std::size_t i = 0;
  const bool negative = i < token.size() && token[i] == '-';
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
  std::uint32_t base = 10;
  if (i < token.size() && baseOfPrefix(token[i]) != 0) base = baseOfPrefix(token[i++]);
  if (i == token.size()) return false;
  // Decimal keeps to the signed range; the other bases take any 32-bit pattern.
  const std::uint64_t limit = base != 10 ? 4294967295u : negative ? 2147483648u : 2147483647u;
  std::uint64_t magnitude = 0;  // at most limit * 16 + 15 before the test: no wrap
  for (; i < token.size(); ++i) {
    const std::uint32_t digit = digitValue(token[i]);
    if (digit >= base) return false;
    magnitude = magnitude * base + digit;
    if (magnitude > limit) return false;
  }
  // Two's complement: the negation is taken modulo 2^32.
  std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
  if (negative) bits = 0u - bits;
  value = static_cast<std::int32_t>(bits);
  return true;
}

std::size_t integerToText(std::int32_t value, char (&text)[integerTextCapacity]) {
  // The magnitude in unsigned arithmetic, so that -2147483648 needs no special case.
  std::uint32_t magnitude = static_cast<std::uint32_t>(value);
  if (value < 0) magnitude = 0u - magnitude;
  char digits[10];
  std::size_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  std::size_t length = 0;
  if (value < 0) text[length++] = '-';
  while (count > 0) text[length++] = digits[--count];
  return length;
}

}  // namespace checkrt
