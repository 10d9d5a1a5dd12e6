// readInteger and readReal: one separator-delimited token, then its conversion.

#include "checkrt/integer_text.h"
#include "checkrt/real_reading.h"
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

}  // namespace

std::int32_t readInteger(TextReader& reader) {
  if (!mayProceed(reader)) return 0;
  Token token;
  if (!takeToken(reader, token)) return 0;
  std::int32_t value = 0;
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
  Token token;
  if (!takeToken(reader, token)) return zero;
  Extended value = zero;
  if (!realFromToken(token.view(), value)) {
    IoStatus = ioBadNumber;
    return zero;
  }
  return value;
}

}  // namespace checkrt
