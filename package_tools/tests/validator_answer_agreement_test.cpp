// The drilling validator and the judge answer hold one rule: every task the
// validator accepts gets an answer, and drillcheck judges that answer "OK".
// Small random tasks, with times and masses up to the 32-bit bounds, where
// the checker's sums would wrap if a bound were wrong.

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>

#include "random_drill_task.h"
#include "run_program.h"

namespace {

struct Shape {
  const char* name;
  TaskShape task;
};

const Shape shapes[] = {
    {"small times", {1, 8, 30, 0}},
    {"times of either sign", {1, 8, 30, 0, 0, 0, -1000000000, 1000000000}},
    {"times of the whole range", {1, 5, 30, 0, 0, 0, INT_MIN, INT_MAX}},
    {"long positive times", {1, 6, 30, 0, 0, 0, 0, INT_MAX / 2}},
    {"masses near the range", {1, 5, INT_MAX, 0, 0, 0, -30, 30}},
    {"blocks above the limit", {1, 8, 20, 0, 0, 6, -30, 30}},
};

TEST(ValidatorAnswerAgreement, EveryAcceptedTaskIsAnsweredAndJudgedOk) {
  std::mt19937 random(20270103);
  TemporaryFolder folder;
  const std::string taskPath = folder.file("task.in");
  const std::string answerPath = folder.file("task.ans");
  for (const Shape& shape : shapes) {
    int accepted = 0;
    for (int round = 0; round < 80; ++round) {
      const std::string task = taskText(makeRandomTask(random, shape.task));
      writeFileBytes(taskPath, task);
      ProgramOptions input;
      input.inputPath = taskPath;
      const int verdict = runProgram(DRILL_VALIDATOR_PATH, {"--strict"}, input).exitCode;
      ASSERT_TRUE(verdict == 42 || verdict == 43) << task;
      if (verdict != 42) continue;
      ++accepted;
      ProgramOptions errors;
      errors.errorPath = folder.file("stderr");
      const ProgramRun answer = runProgram(DRILL_ANSWER_PATH, {taskPath}, errors);
      ASSERT_EQ(answer.exitCode, 0) << shape.name << ":\n"
                                    << task << readFileBytes(errors.errorPath);
      writeFileBytes(answerPath, answer.output);
      const ProgramRun judged = runProgram(DRILLCHECK_PATH, {taskPath, answerPath});
      EXPECT_EQ(judged.output, "OK\r\n") << shape.name << ":\n" << task << answer.output;
      EXPECT_EQ(judged.exitCode, 0);
    }
    // Each shape is drawn so that some tasks pass.
    EXPECT_GT(accepted, 5) << shape.name;
  }
}

}  // namespace
