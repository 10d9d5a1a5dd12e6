/*
 * Turns figures into text for messages. Token text is cut to 40 bytes at a character boundary and
 * made printable, while reals go through std::to_chars, which ignores the locale. An extended
 * value is first brought down to a double by approximately(), with integer field reads and ldexp.
 */
#include "figure_text.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "message_text.h"

namespace adapter {

namespace {

// A token longer than this is shown by its beginning.
constexpr std::size_t shownTokenBytes = 40;

std::string generalText(double value, int precision) {
  char text[40];
  const auto result =
      std::to_chars(text, text + sizeof text, value, std::chars_format::general, precision);
  return std::string(text, result.ptr);
}

}  // namespace

std::string tokenText(const checkrt::NumberPlace& place) {
  const std::string line = "on line " + std::to_string(place.line);
  if (!place.textKept) return line;
  std::string_view bytes = place.text.view();
  std::string tail;
  if (bytes.size() > shownTokenBytes) {
    std::size_t cut = shownTokenBytes;
    while (cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80) --cut;
    bytes = bytes.substr(0, cut);
    tail = "…";
  }
  std::string text = "\"";
  text += printableUtf8(bytes);
  text += tail;
  text += "\" ";
  text += line;
  return text;
}

std::string shortestText(double value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

std::pair<std::string, std::string> distinctTexts(double a, double b) {
  // 1234567 and 1234568 are both "1.23457e+06" at 6 digits and part at 7. Seventeen digits tell
  // any two different doubles apart; equal values run to that bound and give the same text twice.
  int precision = 6;
  while (precision < 17 && generalText(a, precision) == generalText(b, precision)) ++precision;
  return {generalText(a, precision), generalText(b, precision)};
}

double approximately(checkrt::Extended value) {
  const int biased = checkrt::signExponentBits(value) & checkrt::extendedExponentMask;
  const bool negative = (checkrt::signExponentBits(value) & checkrt::extendedSignBit) != 0;
  // The significand is an integer whose top bit weighs 2^63, hence the extra -63: 2^63 with an
  // exponent equal to the bias gives 1. The cast rounds to a double's 53 bits, and a value beyond
  // a double's range becomes infinity.
  const double magnitude = std::ldexp(static_cast<double>(checkrt::significandBits(value)),
                                      biased - checkrt::extendedExponentBias - 63);
  return negative ? -magnitude : magnitude;
}

}  // namespace adapter
