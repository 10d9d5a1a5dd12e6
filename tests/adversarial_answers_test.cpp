// Random and hostile answer files: whatever a contestant writes, a checker
// ends with its lines and one of its own exit codes, never by a signal.

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "run_program.h"

namespace {

// Pieces that sit on the edges of the number and line rules.
const std::string pieces[] = {
    "0",          "1",          "2",           "3",         "4",       "-1",   "+2",
    "$2",         "%11",        "&3",          "$",         "-",       "+",    "2.0",
    "1e5",        "1e999",      "-1e4932",     "1e-4933",   ".5",      "1.",   "e5",
    "9999999999", "2147483648", "-2147483648", "$FFFFFFFF", "12.0001", "x",    " ",
    "\t",         "\r",         "\n",          "\r\n",      "\n\r",    "\x1A", std::string(1, '\0'),
    "\xFF",       "12abc"};

std::string randomAnswer(std::mt19937& random) {
  std::string answer;
  const int count = std::uniform_int_distribution<int>(0, 40)(random);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
  for (int i = 0; i < count; ++i) {
    answer += pieces[pick(random)];
    if (random() % 3 == 0) answer += ' ';
  }
  if (random() % 8 == 0) answer += std::string(random() % 600, static_cast<char>(random() % 256));
  return answer;
}

void expectOwnEndings(const char* program, const std::string& input, std::set<int> exitCodes) {
  std::mt19937 random(20261222);
  for (int round = 0; round < 300; ++round) {
    const std::string answer = randomAnswer(random);
    const ProgramRun run = runOnFiles(program, input, answer);
    ASSERT_EQ(run.signal, 0) << "answer: " << ::testing::PrintToString(answer);
    ASSERT_TRUE(exitCodes.count(run.exitCode))
        << run.exitCode << " for " << ::testing::PrintToString(answer);
    ASSERT_GE(run.output.size(), 2u);
    EXPECT_EQ(run.output.substr(run.output.size() - 2), "\r\n");
  }
}

TEST(AdversarialAnswerTest, DrillcheckAlwaysEndsWithOneVerdictAndZero) {
  expectOwnEndings(DRILLCHECK_PATH, "4 10\n4\n3\n5\n2\n1 5\n2 3\n1 4\n", {0});
}

TEST(AdversarialAnswerTest, TourcheckEndsWithAVerdictOrARunTimeError) {
  expectOwnEndings(TOURCHECK_PATH, "3\n0 0\n3 0\n3 4\n", {0, 1, 106, 205});
}

}  // namespace
