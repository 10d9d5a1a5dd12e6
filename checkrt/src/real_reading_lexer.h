#pragma once
// The parts of a real token, found before any arithmetic is done, so that the
// arithmetic sees digit runs and signs only; the reader finds them for the
// common tokens right in its block.

#include <string_view>

#include "checkrt/extended.h"

namespace checkrt {

inline bool isDigit(char byte) {
  return static_cast<unsigned char>(byte - '0') < 10;
}

struct RealTokenParts {
  bool negative = false;
  std::string_view integerDigits;
  bool hasPoint = false;
  std::string_view fractionDigits;
  bool exponentNegative = false;
  std::string_view exponentDigits;  // empty without an exponent
};

// False when the token is not a real: the whole token must be an optional
// sign, digits with at most one point (at least one digit in all), and
// optionally E or e, an optional sign and at least one digit.
bool lexRealToken(std::string_view token, RealTokenParts& parts);

// The value of a token from its parts, by the fixed sequence of steps. Ends
// the program with run-time error 205 where a step overflows.
Extended realFromParts(const RealTokenParts& parts);

}  // namespace checkrt
