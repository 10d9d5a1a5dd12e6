#include "real_reading_lexer.h"

#include <cstddef>

namespace checkrt {

namespace {

// Consumes an optional + or -; true when it was -.
bool takeSign(std::string_view token, std::size_t& at) {
  if (at < token.size() && (token[at] == '+' || token[at] == '-')) return token[at++] == '-';
  return false;
}

// The run is cut from the token by pointer, not by substr, whose range check
// would link the language's exception support into the programs.
std::string_view takeDigits(std::string_view token, std::size_t& at) {
  const std::size_t start = at;
  while (at < token.size() && isDigit(token[at])) ++at;
  return {token.data() + start, at - start};
}

}  // namespace

bool lexRealToken(std::string_view token, RealTokenParts& parts) {
  parts = RealTokenParts{};
  std::size_t at = 0;
  // A token never starts with a separator; a caller's text with leading
  // blanks or tabs reads the same as without them.
  while (at < token.size() && (token[at] == ' ' || token[at] == '\t')) ++at;
  parts.negative = takeSign(token, at);
  parts.integerDigits = takeDigits(token, at);
  if (at < token.size() && token[at] == '.') {
    ++at;
    parts.hasPoint = true;
    parts.fractionDigits = takeDigits(token, at);
  }
  if (parts.integerDigits.empty() && parts.fractionDigits.empty()) return false;
  if (at < token.size() && (token[at] == 'E' || token[at] == 'e')) {
    ++at;
    parts.exponentNegative = takeSign(token, at);
    parts.exponentDigits = takeDigits(token, at);
    if (parts.exponentDigits.empty()) return false;
  }
  return at == token.size();
}

}  // namespace checkrt
