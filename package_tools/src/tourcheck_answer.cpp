// tourcheck-answer TASK_FILE [CITY ...]: writes a judge answer for a tour task on
// standard output, one that tourcheck accepts.

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "tool_options.h"
#include "tour_jury_answer.h"

namespace {

const package_tools::ToolUsage usage{
    "tourcheck-answer", "TASK_FILE [CITY ...] > ANSWER_FILE",
    "Writes the answer file for the tour task TASK_FILE: the route 1, 2, ..., N, 1, or\n"
    "the one given (N+1 city numbers, or N closed by the first again), with its\n"
    "length as tourcheck computes it. Exit 0 written, 1 refused (the reason on\n"
    "standard error, also when the answer cannot be written), 2 a wrong call.\n",
    1};

}  // namespace

int main(int argc, char** argv) {
  // Comes before the count and name checks, so that --help alone is answered and not taken for a
  // wrong call or an unknown option.
  if (const auto code = package_tools::standardOption(argc, argv, usage)) return *code;
  if (argc < 2) return package_tools::wrongCall(usage);
  const std::string task = argv[1];
  // The checker's own run of the answer reads it from standard input.
  if (task.empty()) return package_tools::wrongCall(usage, "the task file's name is empty");
  if (task.starts_with('-')) return package_tools::wrongCall(usage, "unknown option " + task);
  std::vector<long> route;
  // Without city arguments the route stays empty, which makeTourAnswer takes as 1, 2, ..., N, 1.
  for (int i = 2; i < argc; ++i) {
    const std::string_view text = argv[i];
    long city = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), city);
    // from_chars stops at the first character that does not fit, so "3x" yields 3 without an error
    // and only the end test refuses it. Empty text and numbers too large for a long set the error.
    // A number such as -2 or 0 passes here and is refused by makeTourAnswer, with exit 1 instead
    // of 2.
    if (error != std::errc{} || end != text.data() + text.size()) {
      return package_tools::wrongCall(usage, std::string(text) + " is not a city number");
    }
    route.push_back(city);
  }
  const package_tools::TourAnswer answer = package_tools::makeTourAnswer(task, route);
  // Tested before anything is printed, so a refused answer leaves standard output empty.
  if (!answer.failure.empty()) {
    std::fprintf(stderr, "tourcheck-answer: %s\n", answer.failure.c_str());
    return 1;
  }
  errno = 0;
  const bool written =
      std::fwrite(answer.text.data(), 1, answer.text.size(), stdout) == answer.text.size();
  // The flush is part of the test because buffered text can still fail to reach the file.
  if (!written || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "tourcheck-answer: cannot write the answer: %s\n",
                 errno != 0 ? std::strerror(errno) : "a write error");
    return 1;
  }
  return 0;
}
