// readInteger and readReal: one separator-delimited token, then its conversion.

#include "checkrt/integer_text.h"
#include "checkrt/real_reading.h"
#include "checkrt_impl.h"
#include "real_reading_lexer.h"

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
// way, takeToken and the conversion of the token, which gives the same result
// for these tokens too. The 0 byte after the block's valid bytes ends every
// scan: it is no separator, digit, sign or point.

// The first byte after the separators at the position, or nullptr when the
// block ends first.
const char* tokenStart(const TextReader& reader) {
  const char* at = reader.buffer + reader.position;
  while (isSeparator(*at)) ++at;
  return at < reader.buffer + reader.count ? at : nullptr;
}

const char* pastDigits(const char* at) {
  while (isDigit(*at)) ++at;
  return at;
}

// True when the token ends at `at`, at a separator inside the block; it is
// then consumed.
bool takeTokenEnd(TextReader& reader, const char* at) {
  if (!isSeparator(*at)) return false;
  reader.position = static_cast<std::uint16_t>(at - reader.buffer);
  return true;
}

// An optional minus and one to nine digits, whose value cannot leave the
// 32-bit range.
bool readPlainInteger(TextReader& reader, std::int32_t& value) {
  const char* at = tokenStart(reader);
  if (at == nullptr) return false;
  const bool negative = *at == '-';
  if (negative) ++at;
  const char* const first = at;
  std::uint32_t magnitude = 0;  // wraps harmlessly on a run too long for this path
  for (; isDigit(*at); ++at) magnitude = magnitude * 10 + static_cast<std::uint32_t>(*at - '0');
  if (at == first || at - first > 9 || !takeTokenEnd(reader, at)) return false;
  // In unsigned arithmetic, as 0 - magnitude is well defined.
  value = static_cast<std::int32_t>(negative ? 0u - magnitude : magnitude);
  return true;
}

// An optional sign, digits and at most one point, without an exponent. The
// token is at most 255 bytes, as the block holds its end.
bool readPlainReal(TextReader& reader, Extended& value) {
  const char* at = tokenStart(reader);
  if (at == nullptr) return false;
  RealTokenParts parts;
  if (*at == '-' || *at == '+') parts.negative = *at++ == '-';
  const char* end = pastDigits(at);
  parts.integerDigits = {at, static_cast<std::size_t>(end - at)};
  if (*end == '.') {
    parts.hasPoint = true;
    at = end + 1;
    end = pastDigits(at);
    parts.fractionDigits = {at, static_cast<std::size_t>(end - at)};
  }
  if (parts.integerDigits.empty() && parts.fractionDigits.empty()) return false;
  if (!takeTokenEnd(reader, end)) return false;
  value = realFromParts(parts);
  return true;
}

// The general paths, out of line so that the fast ones need no token buffer.
[[gnu::noinline]] std::int32_t readIntegerToken(TextReader& reader) {
  Token token;
  if (!takeToken(reader, token)) return 0;
  std::int32_t value = 0;
  if (!integerFromToken(token.view(), value)) {
    IoStatus = ioBadNumber;
    return 0;
  }
  return value;
}

[[gnu::noinline]] Extended readRealToken(TextReader& reader) {
  const Extended zero = extendedFromInteger(0);
  Token token;
  if (!takeToken(reader, token)) return zero;
  Extended value = zero;
  if (!realFromToken(token.view(), value)) {
    IoStatus = ioBadNumber;
    return zero;
  }
  return value;
}

}  // namespace

std::int32_t readInteger(TextReader& reader) {
  if (!mayProceed(reader)) return 0;
  std::int32_t value = 0;
  if (readPlainInteger(reader, value)) return value;
  return readIntegerToken(reader);
}

Extended readReal(TextReader& reader) {
  // A read of a real is a real step, so a held overflow is raised here.
  realStep();
  if (!mayProceed(reader)) return extendedFromInteger(0);
  Extended value;
  if (readPlainReal(reader, value)) return value;
  return readRealToken(reader);
}

}  // namespace checkrt
