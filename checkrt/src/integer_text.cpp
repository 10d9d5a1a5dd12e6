#include "checkrt/integer_text.h"

namespace checkrt {

bool integerFromToken(std::string_view, std::int32_t&) {
  return false;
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
