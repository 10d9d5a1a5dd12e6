// tourcheck-answer TASK [CITY ...]: writes a judge answer for a tour task on
// standard output, one that tourcheck accepts.

#include <charconv>
#include <cstdio>
#include <string_view>
#include <vector>

#include "tour_judge_answer.h"

namespace {

void printUsage(std::FILE* to) {
  std::fprintf(to,
               "usage: tourcheck-answer TASK [CITY ...]\n"
               "Writes the answer file for the tour task TASK: the route 1, 2, ..., N, 1, or the\n"
               "one given (N+1 city numbers, or N closed by the first again), with its length\n"
               "as tourcheck computes it.\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::string_view(argv[1]) == "--help") {
    printUsage(stdout);
    return 0;
  }
  if (argc < 2 || argv[1][0] == '-') {
    printUsage(stderr);
    return 2;
  }
  std::vector<long> route;
  for (int i = 2; i < argc; ++i) {
    const std::string_view text = argv[i];
    long city = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), city);
    if (error != std::errc{} || end != text.data() + text.size()) {
      std::fprintf(stderr, "tourcheck-answer: %s is not a city number\n", argv[i]);
      return 2;
    }
    route.push_back(city);
  }
  const package_tools::TourAnswer answer = package_tools::makeTourAnswer(argv[1], route);
  if (!answer.failure.empty()) {
    std::fprintf(stderr, "tourcheck-answer: %s\n", answer.failure.c_str());
    return 1;
  }
  std::fwrite(answer.text.data(), 1, answer.text.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
