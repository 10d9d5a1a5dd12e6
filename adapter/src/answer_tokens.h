#pragma once
// Places in an answer's bytes as the checkers' reader sees them: a token ends
// at a blank, tab, CR or LF, or after 255 bytes; a line ends at LF, CR LF or a
// lone CR. Used to tell a team where the checker stopped, never to judge.

#include <cstddef>
#include <string>
#include <string_view>

namespace adapter {

struct AnswerToken {
  std::size_t line = 1;  // the line it stands on, from 1
  std::string bytes;     // empty when no byte was left
};

// The token whose last byte stands right before `end`.
AnswerToken tokenEndingAt(std::string_view answer, std::size_t end);

// The first token at or after `from`, separators before it passed over.
AnswerToken tokenFrom(std::string_view answer, std::size_t from);

// `"2.0" on line 2`, the token printable and shortened when long.
std::string tokenText(const AnswerToken& token);

}  // namespace adapter
