// readInteger and readReal: one separator-delimited token, then its conversion.

#include "checkrt/integer_text.h"
#include "checkrt/real_reading.h"
#include "real_reading_lexer.h"
#include "text_reader_bytes.h"

namespace checkrt {

namespace {

inline constexpr std::uint8_t tokenCapacity = 255;

struct Token {
  std::uint8_t length = 0;
  char bytes[tokenCapacity];

  std::string_view view() const { return {bytes, length}; }
};

// Fills token; false when only separators were left before the end of the
// data, which is no number and no error. With no byte left at all the token
// stays empty, so that its conversion fails.
bool takeToken(TextReader& reader, Token& token) {
  token.length = 0;
  if (!byteAvailable(reader)) return true;
  while (isSeparator(nextByte(reader))) {
    consumeByte(reader);
    if (!byteAvailable(reader)) return false;
  }
  // A longer run is cut at the capacity; its rest begins the next token.
  while (token.length < tokenCapacity && byteAvailable(reader) && !isSeparator(nextByte(reader))) {
    token.bytes[token.length++] = nextByte(reader);
    consumeByte(reader);
  }
  return true;
}

// The fast paths below take the common token straight from the block: one
// that, with the separator that ends it, lies inside the buffer, in the plain
// decimal form. Anything else leaves the reader untouched and goes the general
// way above, which gives the same result for these tokens too.

bool isDigit(char byte) {
  return static_cast<unsigned char>(byte - '0') < 10;
}

// The first byte after the separators at the position, or count when the
// block ends first.
std::uint32_t tokenStart(const TextReader& reader) {
  std::uint32_t at = reader.position;
  while (at < reader.count && isSeparator(reader.buffer[at])) ++at;
  return at;
}

// True when the token that ends at `at` ends inside the block.
bool endsInBlock(const TextReader& reader, std::uint32_t at) {
  return at < reader.count && isSeparator(reader.buffer[at]);
}

// An optional minus and one to nine digits, whose value cannot leave the
// 32-bit range.
bool readPlainInteger(TextReader& reader, std::int32_t& value) {
  const char* const bytes = reader.buffer;
  const std::uint32_t count = reader.count;
  std::uint32_t at = tokenStart(reader);
  if (at == count) return false;
  const bool negative = bytes[at] == '-';
  at += negative ? 1 : 0;
  const std::uint32_t first = at;
  const std::uint32_t last = count - first < 9 ? count : first + 9;
  std::uint32_t magnitude = 0;
  for (; at < last && isDigit(bytes[at]); ++at) {
    magnitude = magnitude * 10 + static_cast<std::uint32_t>(bytes[at] - '0');
  }
  if (at == first || !endsInBlock(reader, at)) return false;
  reader.position = static_cast<std::uint16_t>(at);
  // In unsigned arithmetic, as 0 - magnitude is well defined.
  value = static_cast<std::int32_t>(negative ? 0u - magnitude : magnitude);
  return true;
}

std::string_view digitRun(const TextReader& reader, std::uint32_t& at) {
  const std::uint32_t first = at;
  while (at < reader.count && isDigit(reader.buffer[at])) ++at;
  return {reader.buffer + first, at - first};
}

// An optional sign, digits and at most one point, without an exponent. The
// token is at most 255 bytes, as the block holds its end.
bool readPlainReal(TextReader& reader, Extended& value) {
  std::uint32_t at = tokenStart(reader);
  if (at == reader.count) return false;
  RealTokenParts parts;
  const char first = reader.buffer[at];
  if (first == '-' || first == '+') {
    parts.negative = first == '-';
    ++at;
  }
  parts.integerDigits = digitRun(reader, at);
  if (at < reader.count && reader.buffer[at] == '.') {
    parts.hasPoint = true;
    ++at;
    parts.fractionDigits = digitRun(reader, at);
  }
  if (parts.integerDigits.empty() && parts.fractionDigits.empty()) return false;
  if (!endsInBlock(reader, at)) return false;
  reader.position = static_cast<std::uint16_t>(at);
  value = realFromParts(parts);
  return true;
}

}  // namespace

std::int32_t readInteger(TextReader& reader) {
  if (!mayProceed(reader)) return 0;
  std::int32_t value = 0;
  if (readPlainInteger(reader, value)) return value;
  Token token;
  if (!takeToken(reader, token)) return 0;
  if (!integerFromToken(token.view(), value)) {
    IoStatus = ioBadNumber;
    return 0;
  }
  return value;
}

Extended readReal(TextReader& reader) {
  // A read of a real is a real step, so a held overflow is raised here.
  realStep();
  const Extended zero = extendedFromInteger(0);
  if (!mayProceed(reader)) return zero;
  Extended value = zero;
  if (readPlainReal(reader, value)) return value;
  Token token;
  if (!takeToken(reader, token)) return zero;
  if (!realFromToken(token.view(), value)) {
    IoStatus = ioBadNumber;
    return zero;
  }
  return value;
}

}  // namespace checkrt
