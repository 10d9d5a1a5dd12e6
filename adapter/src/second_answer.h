#pragma once
// The answer of the second tour run, which tells a task fault from an answer
// fault. Run-time error 106 (a malformed number) comes from the task or from
// the answer's text: a harmless answer tells which. Run-time error 205 comes
// from the task's coordinates, from the answer's declared length, or from a
// leg of the answer's route on a task whose coordinates are near the range of
// a double: the answer's own route with the length 0 tells which. When that
// route is not within what the first run read, the task alone does: the
// route 1, 2, ..., N, 1 with the length 0.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace adapter {

struct AnswerStart {
  std::string bytes;
  bool whole;  // the bytes are the whole answer
};

// How much of an answer is read again for its route line.
inline constexpr std::size_t answerStartLimit = 1 << 20;

// An answer on which the tour checker rejects every task it can read (the
// route line ends early, or a city or the start is refused) after reading a
// real, so that a task fault shows again and an answer fault cannot.
inline constexpr char harmlessTourAnswer[] = "0\n1\n";

// Line 2 of the answer as the checker's reader finds it: after the first
// token (blanks, tabs and line ends before it passed over) and the rest of
// its line; a line ends at LF, CR LF or a lone CR. None when the line's end
// lies beyond the bytes read.
std::optional<std::string> routeLine(const AnswerStart& start);

// The second run's answer after run-time error `number`; `taskOnlyAnswer`
// gives the task-only answer, asked for only when it is the one.
struct SecondAnswer {
  enum class Kind { harmless, answersRoute, taskOnly };
  std::string bytes;
  Kind kind;
};
SecondAnswer secondAnswer(int number, const std::optional<AnswerStart>& start,
                          const std::function<std::string()>& taskOnlyAnswer);

// The answer's kind in words, for the jury: "a harmless answer", ...
std::string_view secondAnswerText(SecondAnswer::Kind kind);

}  // namespace adapter
