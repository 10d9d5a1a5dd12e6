// readInteger and readReal: one separator-delimited token, then its conversion.

#include "checkrt/extended.h"
#include "checkrt/integer_text.h"
#include "checkrt/io_status.h"
#include "checkrt/real_reading.h"
#include "checkrt/short_text.h"
#include "checkrt/text_reader.h"
#include "reader_bytes.h"
#include "real_reading_lexer.h"
#include "run_state.h"

namespace checkrt {

namespace {

// Takes the token into the place of the last number; false when only
// separators were left before the end of the data, which is no number and no
// error. With no byte left at all the token stays empty, so that its
// conversion fails.
bool takeToken(TextReader& reader) {
  NumberPlace& number = runState.lastNumber;
  ShortText& token = number.text;
  token.length = 0;
  number.textKept = true;
  number.line = reader.lineEnds + 1;
  if (!byteAvailable(reader)) return true;
  bool afterCarriageReturn = false;
  while (isSeparator(nextByte(reader))) {
    countLineEnd(reader, nextByte(reader), afterCarriageReturn);
    consumeByte(reader);
    if (!byteAvailable(reader)) return false;
  }
  number.line = reader.lineEnds + 1;
  // A longer run is cut at the capacity; its rest begins the next token.
  while (token.length < shortTextCapacity && byteAvailable(reader) &&
         !isSeparator(nextByte(reader))) {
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

// The first byte after the blanks and tabs at the position, or nullptr when
// the block ends first. A line end is left to the general way, which counts
// it, so that this path never crosses a line.
const char* tokenStart(const TextReader& reader) {
  const char* at = reader.buffer + reader.position;
  while (*at == ' ' || *at == '\t') ++at;
  return at < reader.buffer + reader.count ? at : nullptr;
}

const char* pastDigits(const char* at) {
  while (isDigit(*at)) ++at;
  return at;
}

// True when the token ends at `at`, at a separator inside the block; it is
// then consumed, with the blanks before it. Neither its bytes nor its line
// are kept: a plain token converts, and its line is the reader's own.
bool takeTokenEnd(TextReader& reader, const char* at) {
  if (!isSeparator(*at)) return false;
  reader.position = static_cast<std::uint16_t>(at - reader.buffer);
  runState.lastNumber.textKept = false;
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

// The general paths, out of line so that the fast ones stay small.
[[gnu::noinline]] std::int32_t readIntegerToken(TextReader& reader) {
  if (!takeToken(reader)) return 0;
  std::int32_t value = 0;
  if (!integerFromToken(runState.lastNumber.text.view(), value)) {
    IoStatus = ioBadNumber;
    return 0;
  }
  return value;
}

[[gnu::noinline]] Extended readRealToken(TextReader& reader) {
  const Extended zero = extendedFromInteger(0);
  if (!takeToken(reader)) return zero;
  Extended value = zero;
  if (!realFromToken(runState.lastNumber.text.view(), value)) {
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
