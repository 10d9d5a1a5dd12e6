#include "second_answer.h"

#include "report_lines.h"

namespace adapter {

namespace {

bool isSeparator(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The offset after the line end at or after `at`; npos when none is there.
std::size_t afterLineEnd(std::string_view bytes, std::size_t at) {
  const std::size_t end = bytes.find_first_of("\r\n", at);
  if (end == std::string_view::npos) return end;
  if (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') return end + 2;
  // A CR as the last byte read may be the first half of a CR LF.
  if (bytes[end] == '\r' && end + 1 == bytes.size()) return std::string_view::npos;
  return end + 1;
}

}  // namespace

std::optional<std::string> routeLine(const AnswerStart& start) {
  const std::string_view bytes = start.bytes;
  std::size_t at = 0;
  while (at < bytes.size() && isSeparator(bytes[at])) ++at;
  while (at < bytes.size() && !isSeparator(bytes[at])) ++at;
  std::size_t lineTwo = afterLineEnd(bytes, at);
  if (lineTwo == std::string_view::npos) {
    if (!start.whole) return std::nullopt;
    lineTwo = bytes.size();
  }
  std::size_t end = bytes.find_first_of("\r\n", lineTwo);
  if (end == std::string_view::npos) {
    if (!start.whole) return std::nullopt;
    end = bytes.size();
  }
  return std::string(bytes.substr(lineTwo, end - lineTwo));
}

SecondAnswer secondAnswer(int number, const std::optional<AnswerStart>& start,
                          const std::function<std::string()>& taskOnlyAnswer) {
  if (number != floatOverflow) return {harmlessTourAnswer, SecondAnswer::Kind::harmless};
  if (start) {
    if (const auto route = routeLine(*start)) {
      return {"0\n" + *route + "\n", SecondAnswer::Kind::answersRoute};
    }
  }
  // A harmless answer is rejected before any leg is summed, so it would hide
  // a leg beyond the range of a double, which is the task's fault.
  return {taskOnlyAnswer(), SecondAnswer::Kind::taskOnly};
}

std::string_view secondAnswerText(SecondAnswer::Kind kind) {
  switch (kind) {
    case SecondAnswer::Kind::harmless:
      return "a harmless answer";
    case SecondAnswer::Kind::answersRoute:
      return "the answer's route and the length 0";
    case SecondAnswer::Kind::taskOnly:
      break;
  }
  return "the task alone (the route 1, 2, ..., N, 1 and the length 0), since the answer's "
         "route line lies beyond what the first run read";
}

}  // namespace adapter
