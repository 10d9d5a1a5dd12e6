// drillcheck-answer: the judge answer it writes for a task gets "OK" from
// drillcheck, or it refuses with its reason on standard error and exit code 1.
// It refuses where drillcheck cannot read the task, rejects its own optimum's
// holes, or would judge some valid answer better than its optimum.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "checkrt/cp850.h"
#include "random_drill_task.h"
#include "run_program.h"
#include "task_folders.h"

namespace {

using checkrt::operator""_cp850;

const std::string ok = "OK\r\n";
const std::string betterThanOptimal =
    std::string("!!!!! Korrektsel lahendusel on näidislahendusest parem aeg !!!!!"_cp850) + "\r\n";

struct AnswerRun {
  int exitCode = -1;
  std::string answer;   // standard output
  std::string message;  // standard error
};

class DrillcheckAnswerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Windows builds leave the tool out.
    if (programsOfAnotherBuild() &&
        !std::filesystem::exists(programUnderTest(DRILLCHECK_ANSWER_PATH))) {
      GTEST_SKIP() << "this build has no drillcheck-answer";
    }
  }

  AnswerRun writeAnswer(const std::string& taskPath) {
    ProgramOptions options;
    options.errorPath = folder.file("stderr");
    const ProgramRun run = runProgram(DRILLCHECK_ANSWER_PATH, {taskPath}, options);
    return {run.exitCode, run.output, readFileBytes(options.errorPath)};
  }

  AnswerRun writeAnswerFor(const std::string& task) {
    writeFileBytes(folder.file("task"), task);
    return writeAnswer(folder.file("task"));
  }

  // The answer is written and drillcheck judges it "OK".
  void expectAccepted(const std::string& taskPath, const AnswerRun& run) {
    ASSERT_EQ(run.exitCode, 0) << taskPath << ": " << run.message;
    EXPECT_EQ(run.message, "") << taskPath;
    writeFileBytes(folder.file("answer"), run.answer);
    const ProgramRun judged = runProgram(DRILLCHECK_PATH, {taskPath, folder.file("answer")});
    EXPECT_EQ(judged.output, ok) << taskPath << " with the answer\n" << run.answer;
    EXPECT_EQ(judged.exitCode, 0) << taskPath;
  }

  // No answer, exit code 1, and one line on standard error that holds `reason`.
  void expectRefused(const std::string& taskPath, const AnswerRun& run, const std::string& reason) {
    EXPECT_EQ(run.exitCode, 1) << taskPath;
    EXPECT_EQ(run.answer, "") << taskPath;
    EXPECT_NE(run.message.find(reason), std::string::npos) << taskPath << ": " << run.message;
    EXPECT_EQ(run.message.rfind("drillcheck-answer: ", 0), 0u) << run.message;
    EXPECT_EQ(run.message.find('\n'), run.message.size() - 1) << run.message;
  }

  const TemporaryFolder folder;
};

// The task folders whose tasks drillcheck reads but cannot judge an answer
// "OK" for, or judges one better than its optimum; the others are read by
// every answer (failures while reading the task are refused with the run-time
// error their cases end with).
const std::map<std::string, std::string> refusedTasks = {
    {"negative-joint", "a valid answer takes 0, less than the checker's own optimum 10"},
    {"heavy-block", "block 2 weighs 9, above the mass limit 5"},
    {"one-heavy-block", "block 1 weighs 7, above the mass limit 5"},
    {"no-blocks", "the task has no blocks"},
};

// The exit code the folder's cases end with when all of them share one that is
// not 0: the task itself fails to be read.
int readingError(const TaskFolder& folder) {
  int code = 0;
  for (const std::filesystem::path& answer : folder.answers) {
    const int each = std::stoi(readFileBytes(besideAnswer(answer, ".exit-code").string()));
    if (each == 0) return 0;
    code = each;
  }
  return code;
}

TEST_F(DrillcheckAnswerTest, EveryTaskOfTheGoldenCasesIsAnsweredOrRefused) {
  std::vector<TaskFolder> folders = exampleFolders();
  for (TaskFolder& golden : goldenFolders()) folders.push_back(std::move(golden));
  int answered = 0;
  std::size_t refusedSeen = 0;
  for (const TaskFolder& taskFolder : folders) {
    if (taskFolder.checker != "drillcheck" || taskFolder.tasks.size() != 1) continue;
    const std::string taskPath = taskFolder.tasks[0].string();
    const AnswerRun run = writeAnswer(taskPath);
    const auto refused = refusedTasks.find(taskFolder.path.filename().string());
    if (const int error = readingError(taskFolder); error != 0) {
      expectRefused(taskPath, run, "run-time error " + std::to_string(error));
    } else if (refused != refusedTasks.end()) {
      expectRefused(taskPath, run, refused->second);
      ++refusedSeen;
    } else {
      expectAccepted(taskPath, run);
      ++answered;
    }
  }
  EXPECT_EQ(refusedSeen, refusedTasks.size()) << "a folder named above is gone";
  EXPECT_GT(answered, 0);
}

TEST_F(DrillcheckAnswerTest, MadeTasks) {
  // The worked example: hole 2.
  AnswerRun run = writeAnswerFor("4 10\n4\n3\n5\n2\n1 5\n2 3\n1 4\n");
  EXPECT_EQ(run.answer, "1\n2\n");
  expectAccepted(folder.file("task"), run);

  // As many blocks as the tables hold, five to a piece.
  std::string full = "1000 5\n";
  for (int i = 0; i < 1000; ++i) full += "1\n";
  for (int i = 1; i < 1000; ++i) full += "0 1\n";
  run = writeAnswerFor(full);
  EXPECT_EQ(run.answer.substr(0, 4), "199\n");
  expectAccepted(folder.file("task"), run);
  expectRefused(folder.file("task"), writeAnswerFor("1001 5\n"), "run-time error 201");

  // Drilling times whose total leaves the 32-bit range: some answer's time
  // would wrap in the checker's sums.
  expectRefused(folder.file("task"), writeAnswerFor("3 10\n1\n1\n1\n0 2000000000\n0 2000000000\n"),
                "beyond the checker's 32-bit sums");
  // The same task with times that fit: the whole rock, no hole.
  run = writeAnswerFor("3 10\n1\n1\n1\n0 1000000000\n0 1000000000\n");
  EXPECT_EQ(run.answer, "0\n");
  expectAccepted(folder.file("task"), run);

  // Times at the 32-bit bounds, which no sum of some of them leaves: the
  // positive and the negative times each add up within the range, whatever
  // their magnitudes add up to.
  struct BoundCase {
    const char* task;
    const char* answer;
  };
  const BoundCase bounds[] = {
      {"2 10\n1\n1\n0 2147483647\n", "0\n"},
      {"3 10\n1\n1\n1\n1 2000000000\n1 -2000000000\n", "1\n2\n"},
      {"2 10\n1\n1\n1 -2147483648\n", "1\n1\n"},
      {"3 2\n1\n1\n1\n0 -2147483648\n0 2147483647\n", "1\n1\n"},
  };
  for (const BoundCase& bound : bounds) {
    run = writeAnswerFor(bound.task);
    EXPECT_EQ(run.answer, bound.answer) << bound.task;
    expectAccepted(folder.file("task"), run);
  }
  expectRefused(folder.file("task"), writeAnswerFor("3 10\n1\n1\n1\n0 -2147483648\n0 -1\n"),
                "the negative drilling times add up to -2147483649");

  expectRefused(folder.file("missing"), writeAnswer(folder.file("missing")), "run-time error 2");
  expectRefused(folder.path(), writeAnswer(folder.path()), "run-time error 5");
}

TEST_F(DrillcheckAnswerTest, WrongArgumentCountWritesTheUsage) {
  ProgramOptions options;
  options.errorPath = folder.file("stderr");
  for (const auto& arguments : {std::vector<std::string>{}, std::vector<std::string>{"a", "b"}}) {
    const ProgramRun run = runProgram(DRILLCHECK_ANSWER_PATH, arguments, options);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(readFileBytes(options.errorPath),
              "usage: drillcheck-answer TASK_FILE > ANSWER_FILE\n");
  }
}

TEST_F(DrillcheckAnswerTest, EmptyPathReadsStandardInput) {
  writeFileBytes(folder.file("task"), "4 10\n4\n3\n5\n2\n1 5\n2 3\n1 4\n");
  ProgramOptions options;
  options.inputPath = folder.file("task");
  const ProgramRun run = runProgram(DRILLCHECK_ANSWER_PATH, {""}, options);
  EXPECT_EQ(run.output, "1\n2\n");
  EXPECT_EQ(run.exitCode, 0);
}

// Standard input that fails is named as such, not as a task that ends early.
TEST_F(DrillcheckAnswerTest, UnreadableStandardInputIsRefusedWithItsReason) {
  ProgramOptions options;
  options.inputPath = "/";
  options.errorPath = folder.file("stderr");
  const ProgramRun run = runProgram(DRILLCHECK_ANSWER_PATH, {""}, options);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(readFileBytes(options.errorPath),
            "drillcheck-answer: standard input: cannot read the task: Is a directory\n");
}

TEST_F(DrillcheckAnswerTest, UnwritableAnswerIsRefused) {
  ProgramOptions options;
  options.outputPath = "/dev/full";
  options.errorPath = folder.file("stderr");
  writeFileBytes(folder.file("task"), "1 5\n3\n");
  const ProgramRun run = runProgram(DRILLCHECK_ANSWER_PATH, {folder.file("task")}, options);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(readFileBytes(options.errorPath).find("cannot write the answer: No space left"),
            std::string::npos);
}

// Small tasks with masses of either sign and blocks above the limit, against
// every hole set: where the steps' own holes are valid and no valid set is
// faster, those holes are the answer; otherwise a refusal, and a faster valid
// set is judged better than the optimum.
TEST_F(DrillcheckAnswerTest, SmallTasksAgainstEveryHoleSet) {
  std::mt19937 random(20261224);
  int refusals = 0;
  for (int round = 0; round < 200; ++round) {
    const RandomTask t = makeRandomTask(random, {1, 10, 30, -8, -4, round % 2 == 0 ? 0 : 6});
    const std::vector<int> scan = scanHoles(t);
    std::uint32_t scanSet = 0;
    for (const int h : scan) scanSet |= 1u << (h - 1);
    const int scanTime = timeOfHoleSet(t, scanSet);
    std::uint32_t bestSet = 0;
    int bestTime = -1;
    for (std::uint32_t holes = 0; holes < (1u << (t.blockCount - 1)); ++holes) {
      const int time = timeOfHoleSet(t, holes);
      if (time >= 0 && (bestTime < 0 || time < bestTime)) {
        bestTime = time;
        bestSet = holes;
      }
    }
    const std::string task = taskText(t);
    const AnswerRun run = writeAnswerFor(task);
    if (scanTime >= 0 && bestTime == scanTime) {
      EXPECT_EQ(run.answer, holesText(scan)) << task;
      expectAccepted(folder.file("task"), run);
      continue;
    }
    ++refusals;
    expectRefused(folder.file("task"), run, "no judge answer: ");
    if (bestTime >= 0 && (scanTime < 0 || bestTime < scanTime)) {
      // With the steps' holes too heavy, the faster set is still compared
      // with the optimum those holes add up to.
      int optimum = 0;
      for (const int h : scan) optimum += t.drillTime[h];
      if (bestTime < optimum) {
        EXPECT_EQ(runOnFiles(DRILLCHECK_PATH, task, answerText(t, bestSet)).output,
                  betterThanOptimal)
            << task;
      }
    }
  }
  EXPECT_GT(refusals, 20);
  EXPECT_LT(refusals, 180);
}

}  // namespace
