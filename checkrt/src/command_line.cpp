#include "command_line.h"

namespace checkrt {

namespace {

enum class Quoting { outside, inDouble, inSingle };

bool isBlank(char byte) {
  const auto value = static_cast<unsigned char>(byte);
  return value >= 1 && value <= 32;
}

// A quote of the other kind's quoting is an ordinary byte; a doubled quote
// stands for nothing; otherwise the quote toggles its own quoting.
bool takeQuote(const char*& at, char quote, Quoting own, Quoting& state) {
  if (*at != quote) return false;
  const Quoting other = own == Quoting::inDouble ? Quoting::inSingle : Quoting::inDouble;
  if (state == other) return false;
  if (at[1] == quote) {
    at += 2;
  } else {
    state = state == own ? Quoting::outside : own;
    ++at;
  }
  return true;
}

}  // namespace

CommandLineSize splitCommandLine(const char* text, char** entries, char* bytes) {
  CommandLineSize size = {0, 0};
  const char* at = text;
  for (;;) {
    while (isBlank(*at)) ++at;
    if (*at == '\0') return size;
    if (entries != nullptr) entries[size.count] = bytes + size.bytes;
    Quoting state = Quoting::outside;
    while (*at != '\0' && !(state == Quoting::outside && isBlank(*at))) {
      if (takeQuote(at, '"', Quoting::inDouble, state)) continue;
      if (takeQuote(at, '\'', Quoting::inSingle, state)) continue;
      if (entries != nullptr) bytes[size.bytes] = *at;
      ++size.bytes;
      ++at;
    }
    if (entries != nullptr) bytes[size.bytes] = '\0';
    ++size.bytes;
    ++size.count;
  }
}

}  // namespace checkrt
