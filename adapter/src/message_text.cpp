/*
 * Rewrites text so that it can be shown as UTF-8. printableUtf8 and cmsAcceptable walk their input
 * alike: they copy the run printableAsciiRun measures, then take one character through decodeUtf8,
 * and put U+FFFD for a byte that does not decode. They part over control characters, which the
 * first turns into code page 850 characters and the second replaces.
 */
#include "message_text.h"

#include "cp850_utf8.h"

namespace adapter {

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

bool isContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

bool rejectedByCms(char32_t c) {
  // Tab (0x09) passes, line feed does not; U+00BF is rejected, U+00C0 passes.
  return c <= 0x08 || (c >= 0x0A && c <= 0x1F) || (c >= 0x7F && c <= 0xBF);
}

}  // namespace

Decoded decodeUtf8(std::string_view bytes, std::size_t at) {
  // `at` must lie before the end of the bytes. Failure shows in a length of 0, not in the code
  // point, since a NUL byte decodes to {0, 1}.
  const auto first = static_cast<unsigned char>(bytes[at]);
  if (first < 0x80) return {first, 1};
  std::size_t length = 0;
  char32_t c = 0;
  char32_t least = 0;
  if (first >= 0xC2 && first <= 0xDF) {
    length = 2, c = first & 0x1F, least = 0x80;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3, c = first & 0x0F, least = 0x800;
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4, c = first & 0x07, least = 0x10000;
  } else {
    return {0, 0};
  }
  if (at + length > bytes.size()) return {0, 0};
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[at + i]);
    if (!isContinuation(byte)) return {0, 0};
    // Each byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    c = (c << 6) | (byte & 0x3F);
  }
  // Overlong forms, surrogates and values beyond U+10FFFF are not UTF-8.
  if (c < least || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return {0, 0};
  return {c, length};
}

std::string printableUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t run = printableAsciiRun(bytes, at);
    out.append(bytes.substr(at, run));
    at += run;
    if (at == bytes.size()) break;
    const Decoded d = decodeUtf8(bytes, at);
    if (d.length == 0) {
      appendUtf8(out, replacementCharacter);
      // One byte only, so that the text after a stray lead byte survives: E2 41 gives U+FFFD and
      // "A".
      ++at;
      continue;
    }
    if (d.codePoint < 0x80) {
      appendUtf8(out, cp850Character(static_cast<unsigned char>(d.codePoint)));
    } else {
      out.append(bytes.substr(at, d.length));
    }
    at += d.length;
  }
  return out;
}

std::string cmsAcceptable(std::string_view utf8Line) {
  std::string out;
  out.reserve(utf8Line.size());
  for (std::size_t at = 0; at < utf8Line.size();) {
    const std::size_t run = printableAsciiRun(utf8Line, at);
    out.append(utf8Line.substr(at, run));
    at += run;
    if (at == utf8Line.size()) break;
    const Decoded d = decodeUtf8(utf8Line, at);
    if (d.length == 0 || rejectedByCms(d.codePoint)) {
      appendUtf8(out, replacementCharacter);
      // A failed decode has length 0, and adding that would loop forever. A rejected character is
      // skipped whole: C2 85 gives one U+FFFD.
      at += d.length == 0 ? 1 : d.length;
      continue;
    }
    out.append(utf8Line.substr(at, d.length));
    at += d.length;
  }
  return out;
}

}  // namespace adapter
