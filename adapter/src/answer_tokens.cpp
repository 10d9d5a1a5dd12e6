/*
 * Finds a token in the answer's bytes by scanning back from an end or forward from a start, and
 * words it for a message. Both scans stop at a separator or at 255 bytes, then count lines from
 * the beginning of the answer to the token's first byte. tokenText turns the result into display
 * text.
 */
#include "answer_tokens.h"

#include "message_text.h"

namespace adapter {

namespace {

constexpr std::size_t longestToken = 255;
// A token longer than this is shown by its beginning.
constexpr std::size_t shownTokenBytes = 40;

bool endsToken(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::size_t lineAt(std::string_view answer, std::size_t offset) {
  std::size_t line = 1;
  for (std::size_t i = 0; i < offset && i < answer.size(); ++i) {
    if (answer[i] == '\n') ++line;
    // A CR ends a line alone or as the first half of a CR LF.
    if (answer[i] == '\r' && (i + 1 >= answer.size() || answer[i + 1] != '\n')) ++line;
  }
  return line;
}

}  // namespace

AnswerToken tokenEndingAt(std::string_view answer, std::size_t end) {
  if (end > answer.size()) end = answer.size();
  std::size_t start = end;
  while (start > 0 && end - start < longestToken && !endsToken(answer[start - 1])) --start;
  return {lineAt(answer, start), std::string(answer.substr(start, end - start))};
}

AnswerToken tokenFrom(std::string_view answer, std::size_t from) {
  std::size_t start = from;
  while (start < answer.size() && endsToken(answer[start])) ++start;
  std::size_t end = start;
  while (end < answer.size() && end - start < longestToken && !endsToken(answer[end])) ++end;
  return {lineAt(answer, start), std::string(answer.substr(start, end - start))};
}

std::string tokenText(const AnswerToken& token) {
  std::string_view bytes = token.bytes;
  std::string tail;
  if (bytes.size() > shownTokenBytes) {
    // Steps back over UTF-8 continuation bytes so no character is split: with a two-byte character
    // at bytes 39 and 40, the cut moves from 40 to 39.
    std::size_t cut = shownTokenBytes;
    while (cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80) --cut;
    bytes = bytes.substr(0, cut);
    tail = "…";
  }
  std::string text = "\"";
  text += printableUtf8(bytes);
  text += tail;
  text += "\" on line ";
  text += std::to_string(token.line);
  return text;
}

}  // namespace adapter
