#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "checkrt/cp850.h"
#include "golden_case.h"
#include "random_drill_task.h"
#include "report_match.h"
#include "run_program.h"

namespace {

using checkrt::operator""_cp850;

std::string line(std::string_view text) {
  return std::string(text) + "\r\n";
}

// Four blocks, mass limit 10, joints of drilling times 5, 3 and 4; the best
// holes are {2} with time 3.
const std::string workedTask = "4 10\n4\n3\n5\n2\n1 5\n2 3\n1 4\n";

const std::string ok = line("OK");
const std::string slow = line("Puurimisaeg pole optimaalne.");
const std::string lastPieceTooHeavy = line("Viimase kivitüki mass liiga suur."_cp850);
const std::string badHoleCount = line("Viga: puuraukude arv ei sobi.");
const std::string unreadableHoleCount = line("Viga puuraukude arvu leidmisel.");
const std::string unopenableAnswer = line("Viga väljundfaili avamisel."_cp850);

// A task whose block count is outside the tables, with as many block and
// joint lines as it claims, so that reading on would run past them.
std::string taskWithBlockCount(int count) {
  std::string task = std::to_string(count) + " 5\n";
  for (int i = 0; i < count; ++i) task += "1\n";
  for (int i = 1; i < count; ++i) task += "0 1\n";
  return task;
}

// A failure while the task is read: the report names readTask's return into
// the main routine and the main routine's into the start-up.
std::string taskReport(int number) {
  return runtimeErrorReport(number, 2);
}

// The cases too large to keep as files; the others are in tests/golden/drillcheck.
const GoldenCase builtCases[] = {
    {"AnswerHugeLineSkipped", DRILLCHECK_PATH, workedTask,
     "1 " + std::string(1 << 20, 'x') + "\n2\n", ok, 0},
    {"BlockCountAboveTables", DRILLCHECK_PATH, taskWithBlockCount(1001), "0\n", taskReport(201),
     201},
    {"BlockCountAtCapacity", DRILLCHECK_PATH, taskWithBlockCount(1000), "0\n", lastPieceTooHeavy,
     0},
};

INSTANTIATE_TEST_SUITE_P(Drillcheck, GoldenTest, ::testing::ValuesIn(builtCases), goldenCaseName);

// Files that are not plain answer files, and paths that are not files.
class DrillPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    taskPath = folder.file("task");
    answerPath = folder.file("answer");
    writeFileBytes(taskPath, workedTask);
    writeFileBytes(answerPath, "1\n2\n");
  }
  // A path of more than 255 bytes whose first 255 name a valid answer file:
  // opening that head would judge another file than the one given.
  std::string pathLongerThan255NamingAnswer() {
    const std::string headPath = folder.file(std::string(255 - folder.path().size() - 1, 'a'));
    writeFileBytes(headPath, "1\n2\n");
    return headPath + "/answer";
  }
  const TemporaryFolder folder;
  std::string taskPath;
  std::string answerPath;
};

TEST_F(DrillPathTest, AnswerThatCannotBeReadIsAVerdict) {
  const struct {
    std::string answer;
    std::string expected;
  } cases[] = {
      {folder.file("missing"), unopenableAnswer},
      {folder.file("missing-folder/answer"), unopenableAnswer},
      {folder.path(), unopenableAnswer},
      {"/dev/zero", unreadableHoleCount},
      {pathLongerThan255NamingAnswer(), unopenableAnswer},
  };
  for (const auto& c : cases) {
    const ProgramRun run = runProgram(DRILLCHECK_PATH, {taskPath, c.answer});
    EXPECT_EQ(run.output, c.expected) << c.answer;
    EXPECT_EQ(run.exitCode, 0) << c.answer;
  }
}

TEST_F(DrillPathTest, MissingTaskFileEndsWithError2BeforeTheAnswer) {
  // The answer file is missing too: had it been opened, a verdict would show.
  const ProgramRun run = runProgram(DRILLCHECK_PATH, {folder.file("missing"), folder.file("none")});
  EXPECT_TRUE(matchesWithAddresses(taskReport(2), run.output)) << run.output;
  EXPECT_EQ(run.exitCode, 2);
}

TEST_F(DrillPathTest, EmptyPathReadsStandardInput) {
  ProgramOptions fromStandardInput;
  fromStandardInput.inputPath = taskPath;
  ProgramRun run = runProgram(DRILLCHECK_PATH, {"", answerPath}, fromStandardInput);
  EXPECT_EQ(run.output, ok);
  EXPECT_EQ(run.exitCode, 0);

  fromStandardInput.inputPath = answerPath;
  run = runProgram(DRILLCHECK_PATH, {taskPath, ""}, fromStandardInput);
  EXPECT_EQ(run.output, ok);
  EXPECT_EQ(run.exitCode, 0);
}

// With standard input closed the task file may get its descriptor; reading
// "standard input" must then fail, not go on in the task file, whose tail
// past the first block here reads as a passing answer.
TEST_F(DrillPathTest, ClosedStandardInputIsNotTheTaskFile) {
  writeFileBytes(taskPath, workedTask + std::string(256 - workedTask.size(), ' ') + "1\n2\n");
  ProgramOptions closedInput;
  closedInput.closeInput = true;
  const ProgramRun run = runProgram(DRILLCHECK_PATH, {taskPath, ""}, closedInput);
  EXPECT_EQ(run.output, unreadableHoleCount);
  EXPECT_EQ(run.exitCode, 0);
}

TEST_F(DrillPathTest, UnwritableVerdictStillEndsWithCode0) {
  ProgramOptions closedOutput;
  closedOutput.closeOutput = true;
  const ProgramRun run = runProgram(DRILLCHECK_PATH, {taskPath, answerPath}, closedOutput);
  EXPECT_EQ(run.exitCode, 0);
}

// Random tasks that meet the optimum's conditions (masses at least 0, no
// block above the limit), judged against an exhaustive search over every
// hole set: the search's best set must get "OK", and another valid set must
// get "OK" exactly when it is as fast.
TEST(DrillRandomTest, OptimalTimeMatchesExhaustiveSearch) {
  std::mt19937 random(20261222);
  for (int round = 0; round < 250; ++round) {
    const RandomTask t = makeRandomTask(random, {0, 12, 40, 0});
    const std::uint32_t setCount = t.blockCount > 1 ? 1u << (t.blockCount - 1) : 1u;
    std::uint32_t bestSet = 0;
    int bestTime = -1;
    std::vector<std::uint32_t> validSets;
    for (std::uint32_t holes = 0; holes < setCount; ++holes) {
      const int time = timeOfHoleSet(t, holes);
      if (time < 0) continue;
      validSets.push_back(holes);
      if (bestTime < 0 || time < bestTime) {
        bestTime = time;
        bestSet = holes;
      }
    }
    // Single blocks always fit, so every hole drilled is a valid set.
    ASSERT_GE(bestTime, 0);
    const std::string task = taskText(t);
    if (t.blockCount == 0) {
      EXPECT_EQ(runOnFiles(DRILLCHECK_PATH, task, "0\n").output, badHoleCount) << task;
      continue;
    }
    EXPECT_EQ(runOnFiles(DRILLCHECK_PATH, task, answerText(t, bestSet)).output, ok) << task;

    const std::uint32_t other =
        validSets[std::uniform_int_distribution<std::size_t>(0, validSets.size() - 1)(random)];
    const std::string expected = timeOfHoleSet(t, other) == bestTime ? ok : slow;
    EXPECT_EQ(runOnFiles(DRILLCHECK_PATH, task, answerText(t, other)).output, expected)
        << task << answerText(t, other);
  }
}

}  // namespace

// Larger tasks, joints of any sign (so a piece's mass can fall as it grows and
// the scan may stop anywhere): the hole set that the optimum's own steps pick,
// rebuilt by the test one start at a time, must get "OK".
TEST(DrillRandomTest, LargeTasksMatchTheStepsTakenOneByOne) {
  std::mt19937 random(7);
  for (int round = 0; round < 40; ++round) {
    const RandomTask t = makeRandomTask(random, {20, 300, 400, -8});
    const std::string answer = holesText(scanHoles(t));
    EXPECT_EQ(runOnFiles(DRILLCHECK_PATH, taskText(t), answer).output, ok) << taskText(t);
  }
}
