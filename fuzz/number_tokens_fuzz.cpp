// A token of up to 255 bytes through both number conversions, and what they
// accept back through the two texts of the report.
//
// In this process the x87 runs with its exceptions masked, so a real beyond
// the extended range becomes an infinity instead of run-time error 205.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "checkrt/extended.h"
#include "checkrt/integer_text.h"
#include "checkrt/real_reading.h"
#include "checkrt/real_text.h"
#include "exponent_guard.h"
#include "fuzz_check.h"
#include "fuzz_target.h"

namespace {

using namespace checkrt;

constexpr std::size_t longestToken = 255;

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// -?[1-9][0-9]* or 0: the only texts that integerToText gives back unchanged.
bool isCanonicalDecimal(std::string_view token) {
  const bool negative = !token.empty() && token[0] == '-';
  if (negative) token.remove_prefix(1);
  if (token.empty() || (token[0] == '0' && (token.size() > 1 || negative))) return false;
  for (const char c : token) {
    if (!isDigit(c)) return false;
  }
  return true;
}

// A sign and decimal digits only: valid real syntax too.
bool isSignedDecimal(std::string_view token) {
  if (!token.empty() && (token[0] == '-' || token[0] == '+')) token.remove_prefix(1);
  if (token.empty()) return false;
  for (const char c : token) {
    if (!isDigit(c)) return false;
  }
  return true;
}

void checkInteger(std::string_view token) {
  constexpr std::int32_t untouched = 0x5A5A5A5A;
  std::int32_t value = untouched;
  if (!integerFromToken(token, value)) {
    FUZZ_CHECK(value == untouched);
    return;
  }
  char text[integerTextCapacity];
  const std::size_t length = integerToText(value, text);
  FUZZ_CHECK(length >= 1 && length <= integerTextCapacity);
  if (isCanonicalDecimal(token)) FUZZ_CHECK(std::string_view(text, length) == token);
  if (isSignedDecimal(token)) {
    // Every step of a 32-bit magnitude is exact in 64 significant bits.
    Extended real = extendedFromInteger(0);
    FUZZ_CHECK(realFromToken(token, real));
    FUZZ_CHECK(identical(real, extendedFromInteger(value)));
  }
}

bool isExponentCharacter(char c, std::size_t position) {
  if (position == 18) return c == 'E';
  if (position == 19) return c == '+' || c == '-';
  return isDigit(c);
}

// The 23 characters: sign, d.ddddddddddddddd, E, exponent sign, 3 digits;
// or Inf, -Inf, NaN right-aligned with blanks before.
void checkRealText(double value, const RealText& text) {
  const std::string_view bytes(text.bytes, realTextLength);
  if (!std::isfinite(value)) {
    const std::string_view word = std::isnan(value) ? "NaN" : value < 0 ? "-Inf" : "Inf";
    FUZZ_CHECK(bytes.substr(realTextLength - word.size()) == word);
    FUZZ_CHECK(bytes.find_first_not_of(' ') == realTextLength - word.size());
    return;
  }
  FUZZ_CHECK(bytes[0] == (std::signbit(value) ? '-' : ' '));
  FUZZ_CHECK(isDigit(bytes[1]) && bytes[2] == '.');
  for (std::size_t i = 3; i < realTextLength; ++i) {
    if (i < 18)
      FUZZ_CHECK(isDigit(bytes[i]));
    else
      FUZZ_CHECK(isExponentCharacter(bytes[i], i));
  }
}

void checkReal(std::string_view token) {
  const Extended untouched = extendedFromInteger(42);
  Extended value = untouched;
  if (!realFromToken(token, value)) {
    FUZZ_CHECK(identical(value, untouched));
    return;
  }
  const double stored = narrow(value);
  // The program would end with run-time error 205 at its next real step.
  if (realOverflowHeld()) {
    FUZZ_CHECK(stored == 0);
    clearRealOverflow();
  }
  checkRealText(stored, realToText(stored));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view token(reinterpret_cast<const char*>(data), std::min(size, longestToken));
  checkInteger(token);
  if (!holdsLongExponent(token)) checkReal(token);
  return 0;
}
