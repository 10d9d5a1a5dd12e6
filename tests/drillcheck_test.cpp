#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "checkrt/cp850.h"
#include "golden_case.h"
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
struct RandomTask {
  int blockCount = 0;
  int massLimit = 0;
  std::vector<int> blockMass;  // 1..N
  std::vector<int> jointMass;  // 1..N-1
  std::vector<int> drillTime;  // 1..N-1
};

// The ranges a random task is drawn from.
struct TaskShape {
  int minBlocks;
  int maxBlocks;
  int maxLimit;
  int minJointMass;
};

RandomTask makeRandomTask(std::mt19937& random, const TaskShape& shape) {
  RandomTask t;
  t.blockCount = std::uniform_int_distribution<int>(shape.minBlocks, shape.maxBlocks)(random);
  t.massLimit = std::uniform_int_distribution<int>(0, shape.maxLimit)(random);
  t.blockMass.assign(t.blockCount + 1, 0);
  t.jointMass.assign(t.blockCount + 1, 0);
  t.drillTime.assign(t.blockCount + 1, 0);
  for (int i = 1; i <= t.blockCount; ++i) {
    t.blockMass[i] = std::uniform_int_distribution<int>(0, t.massLimit)(random);
  }
  for (int i = 1; i < t.blockCount; ++i) {
    t.jointMass[i] = std::uniform_int_distribution<int>(shape.minJointMass, 8)(random);
    t.drillTime[i] = std::uniform_int_distribution<int>(0, 30)(random);
  }
  return t;
}

std::string taskText(const RandomTask& t) {
  std::string text = std::to_string(t.blockCount) + " " + std::to_string(t.massLimit) + "\n";
  for (int i = 1; i <= t.blockCount; ++i) text += std::to_string(t.blockMass[i]) + "\n";
  for (int i = 1; i < t.blockCount; ++i) {
    text += std::to_string(t.jointMass[i]) + " " + std::to_string(t.drillTime[i]) + "\n";
  }
  return text;
}

// Bit h-1 of `holes` drills joint h. The time, or -1 when a piece is too heavy.
int timeOfHoleSet(const RandomTask& t, std::uint32_t holes) {
  int time = 0;
  int pieceMass = 0;
  for (int block = 1; block <= t.blockCount; ++block) {
    pieceMass += t.blockMass[block];
    if (block == t.blockCount || ((holes >> (block - 1)) & 1u) != 0) {
      if (pieceMass > t.massLimit) return -1;
      if (block < t.blockCount) time += t.drillTime[block];
      pieceMass = 0;
    } else {
      pieceMass += t.jointMass[block];
    }
  }
  return time;
}

std::string answerText(const RandomTask& t, std::uint32_t holes) {
  std::string lines;
  int count = 0;
  for (int h = 1; h < t.blockCount; ++h) {
    if (((holes >> (h - 1)) & 1u) != 0) {
      lines += std::to_string(h) + "\n";
      ++count;
    }
  }
  return std::to_string(count) + "\n" + lines;
}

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
// rebuilt here one start at a time, must get "OK".
TEST(DrillRandomTest, LargeTasksMatchTheStepsTakenOneByOne) {
  std::mt19937 random(7);
  for (int round = 0; round < 40; ++round) {
    const RandomTask t = makeRandomTask(random, {20, 300, 400, -8});
    std::vector<int> prefix(t.blockCount + 1, 0);
    for (int i = 1; i <= t.blockCount; ++i) {
      prefix[i] = prefix[i - 1] + t.blockMass[i] + (i < t.blockCount ? t.jointMass[i] : 0);
    }
    std::vector<int> best(t.blockCount + 1, 0);
    std::vector<int> from(t.blockCount + 1, 0);
    for (int i = 1; i <= t.blockCount; ++i) {
      const int joint = i < t.blockCount ? t.jointMass[i] : 0;
      from[i] = i - 1;
      for (int j = i - 2; j >= 0; --j) {
        if (prefix[i] - prefix[j] - joint > t.massLimit) break;
        if (best[j] < best[from[i]]) from[i] = j;
      }
      best[i] = best[from[i]] + t.drillTime[i];
    }
    std::vector<int> holes;
    for (int at = from[t.blockCount]; at > 0; at = from[at]) holes.insert(holes.begin(), at);
    std::string answer = std::to_string(holes.size()) + "\n";
    for (const int h : holes) answer += std::to_string(h) + "\n";
    EXPECT_EQ(runOnFiles(DRILLCHECK_PATH, taskText(t), answer).output, ok) << taskText(t);
  }
}
