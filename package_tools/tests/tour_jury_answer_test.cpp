// tourcheck-answer: on every tour task of the tree the checker accepts what it
// writes, for the route 1..N,1 and for a given one; its length reads back as
// the checker's own T wherever a text can give it.

#include "tour_jury_answer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "run_program.h"

namespace {

namespace fs = std::filesystem;

// The tour tasks of the examples, the five published instances among the
// golden cases (tests/golden/tourcheck/tsplib-*/task.txt) and the example
// package's test inputs.
std::vector<fs::path> tourTasks() {
  std::vector<fs::path> tasks = {fs::path(SOURCE_DIR) / "examples/tourcheck/cities.txt"};
  for (const auto& entry :
       fs::directory_iterator(fs::path(SOURCE_DIR) / "tests/golden/tourcheck")) {
    if (entry.path().filename().string().starts_with("tsplib-")) {
      tasks.push_back(entry.path() / "task.txt");
    }
  }
  for (const char* data : {"sample", "secret"}) {
    for (const auto& entry :
         fs::directory_iterator(fs::path(SOURCE_DIR) / "examples/problems/tour/data" / data)) {
      if (entry.path().extension() == ".in") tasks.push_back(entry.path());
    }
  }
  EXPECT_EQ(std::count_if(tasks.begin(), tasks.end(),
                          [](const fs::path& t) { return t.filename() == "task.txt"; }),
            5);
  return tasks;
}

std::string nameOf(const ::testing::TestParamInfo<fs::path>& info) {
  std::string name = info.param.parent_path().filename().string();
  if (info.param.filename() != "task.txt") {
    name += '_';
    name += info.param.stem().string();
  }
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

// The checker's verdict on the tool's answer: "Korras" and exit code 0.
void expectAccepted(const fs::path& task, const std::vector<std::string>& route) {
  TemporaryFolder folder;
  std::vector<std::string> arguments = {task.string()};
  arguments.insert(arguments.end(), route.begin(), route.end());
  ProgramOptions toFile;
  toFile.outputPath = folder.file("answer");
  const ProgramRun made = runProgram(TOUR_ANSWER_PATH, arguments, toFile);
  ASSERT_EQ(made.exitCode, 0) << task;
  const ProgramRun judged = runProgram(TOURCHECK_PATH, {task.string(), folder.file("answer")});
  EXPECT_EQ(judged.exitCode, 0) << task << ": " << judged.output;
  EXPECT_EQ(judged.output.rfind("Korras: ", 0), 0u) << judged.output;
}

class TourAnswerTest : public ::testing::TestWithParam<fs::path> {};

TEST_P(TourAnswerTest, CheckerAcceptsTheRouteInOrder) {
  expectAccepted(GetParam(), {});
}

// The route of a published answer beside the task, or the cities backwards.
TEST_P(TourAnswerTest, CheckerAcceptsAGivenRoute) {
  const fs::path& task = GetParam();
  const std::string cities = readFileBytes(task.string());
  const long n = std::stol(cities);
  std::vector<std::string> route = {"1"};
  for (long k = n; k >= 2; --k) route.push_back(std::to_string(k));
  const fs::path published = task.parent_path() / "answer-published-tour.txt";
  if (fs::exists(published)) {
    const std::string text = readFileBytes(published.string());
    route.clear();
    const std::string line = text.substr(text.find('\n') + 1);
    for (std::size_t at = 0; at < line.size();) {
      const std::size_t end = line.find_first_of(" \n", at);
      if (end > at) route.push_back(line.substr(at, end - at));
      at = end == std::string::npos ? line.size() : end + 1;
    }
  }
  expectAccepted(task, route);
}

INSTANTIATE_TEST_SUITE_P(Tasks, TourAnswerTest, ::testing::ValuesIn(tourTasks()), nameOf);

// Lengths whose 16-digit report text is not the double itself (0.1 + 0.2 and
// a length of the tree's tasks) need a longer text; the others keep the
// checker's own.
TEST(TourAnswerLength, ReadsBackExactly) {
  struct Case {
    std::uint64_t bits;
    const char* text;
  };
  const Case cases[] = {
      {0x4028000000000000, "1.200000000000000E+001"},  // 12
      {0x0000000000000000, "0.000000000000000E+000"},  // 0
      {0x3FD3333333333334, "0.30000000000000004"},     // 0.1 + 0.2
      {0x409485DF95AF9EEA, "1313.4683444443458"},
      {0x7FEFFFFFFFFFFFFF, "1.7976931348623157e+308"},  // the largest double
  };
  for (const Case& c : cases) {
    bool exact = false;
    EXPECT_EQ(package_tools::lengthText(std::bit_cast<double>(c.bits), exact), c.text);
    EXPECT_TRUE(exact) << c.text;
  }
}

TEST(TourAnswerRoute, RefusesWhatTheCheckerWouldReject) {
  const std::string task = std::string(SOURCE_DIR) + "/examples/tourcheck/cities.txt";
  EXPECT_NE(package_tools::makeTourAnswer(task, {1, 3, 3}).failure.find("twice"),
            std::string::npos);
  EXPECT_NE(package_tools::makeTourAnswer(task, {2, 3, 1}).failure.find("start and end"),
            std::string::npos);
  EXPECT_NE(package_tools::makeTourAnswer(task, {1, 4, 2, 1}).failure.find("not in 1..3"),
            std::string::npos);
  EXPECT_NE(package_tools::makeTourAnswer(task, {1, 2}).failure.find("needs 4"), std::string::npos);
  const package_tools::TourAnswer closed = package_tools::makeTourAnswer(task, {1, 3, 2});
  EXPECT_EQ(closed.text, "1.200000000000000E+001\n1 3 2 1\n");
}

}  // namespace
