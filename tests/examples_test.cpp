// The bundled examples: every answer in examples/<program>/ is run against the
// folder's task and must give the bytes and exit code kept beside it, so that
// what tools/run-examples shows is what the tests hold.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "run_program.h"

namespace {

namespace fs = std::filesystem;

// Keys are folder names under EXAMPLES_DIR. A new example folder needs an entry here and its name
// in the list that ends EachCheckerHasAFolderWithOneTask.
const std::map<std::string, std::string> checkers = {
    {"drillcheck", DRILLCHECK_PATH},
    {"tourcheck", TOURCHECK_PATH},
};

bool isAnswer(const fs::path& file) {
  // Searching backwards from position 0 can match only at the start: "answer-1.txt" is an answer,
  // "my-answer-1.txt" is not.
  return file.extension() == ".txt" && file.filename().string().rfind("answer-", 0) == 0;
}

std::vector<fs::path> filesOf(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
  // Directory iteration has no specified order. Sorting keeps the order of the cases stable, and
  // the comparison with the literal program list depends on it.
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<fs::path> exampleFolders() {
  std::vector<fs::path> folders;
  for (const fs::path& entry : filesOf(EXAMPLES_DIR)) {
    // The problem packages are judged through their validators, by their own test.
    if (fs::is_directory(entry) && entry.filename() != "problems") folders.push_back(entry);
  }
  return folders;
}

// The folder's one task: its only .txt file that is no answer.
std::vector<fs::path> tasksOf(const fs::path& folder) {
  std::vector<fs::path> tasks;
  for (const fs::path& file : filesOf(folder)) {
    if (file.extension() == ".txt" && !isAnswer(file)) tasks.push_back(file);
  }
  return tasks;
}

struct Example {
  std::string program;  // the folder's name
  fs::path task;
  fs::path answer;
};

void PrintTo(const Example& e, std::ostream* out) {
  *out << e.answer.string();
}

// Runs while the parameterized tests are being registered, before any test body, so it reports
// nothing itself. A folder without a task yields an empty task path instead of reading tasks[0],
// and EachCheckerHasAFolderWithOneTask names that folder.
std::vector<Example> bundledExamples() {
  std::vector<Example> examples;
  for (const fs::path& folder : exampleFolders()) {
    const std::vector<fs::path> tasks = tasksOf(folder);
    for (const fs::path& file : filesOf(folder)) {
      if (isAnswer(file)) {
        examples.push_back({folder.filename().string(), tasks.empty() ? "" : tasks[0], file});
      }
    }
  }
  return examples;
}

// GoogleTest accepts only letters, digits and underscores in a parameter name, and the names must
// be unique. The program "drillcheck" with "answer-1.txt" becomes "drillcheck_answer_1"; answers
// that differ only in '-' against '_' would collide.
std::string exampleName(const ::testing::TestParamInfo<Example>& info) {
  std::string name = info.param.program + "_" + info.param.answer.stem().string();
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

TEST(ExamplesTest, EachCheckerHasAFolderWithOneTask) {
  std::vector<std::string> programs;
  for (const fs::path& folder : exampleFolders()) {
    const std::string program = folder.filename().string();
    programs.push_back(program);
    EXPECT_EQ(checkers.count(program), 1u) << "no checker for the examples in " << folder;
    EXPECT_EQ(tasksOf(folder).size(), 1u) << "the task of " << folder << " is not one file";
    // An expectation without its answer is stale.
    for (const fs::path& file : filesOf(folder)) {
      if (file.extension() != ".expected" && file.extension() != ".exit-code") continue;
      // A copy, because replace_extension changes the path in place and the message still needs
      // the original name.
      fs::path answer = file;
      EXPECT_TRUE(fs::exists(answer.replace_extension(".txt"))) << file << " has no answer";
    }
  }
  // The loop sees only folders that exist; this comparison also catches one that is gone.
  EXPECT_EQ(programs, (std::vector<std::string>{"drillcheck", "tourcheck"}));
}

class ExampleTest : public ::testing::TestWithParam<Example> {};

TEST_P(ExampleTest, GivesTheOutputKeptBesideIt) {
  const Example& e = GetParam();
  // Must be fatal: checkers.at below would throw for an unknown program.
  ASSERT_EQ(checkers.count(e.program), 1u) << e.program;
  fs::path expected = e.answer;
  fs::path exitCode = e.answer;
  expected.replace_extension(".expected");
  exitCode.replace_extension(".exit-code");
  ASSERT_TRUE(fs::exists(expected)) << expected;
  ASSERT_TRUE(fs::exists(exitCode)) << exitCode;

  const ProgramRun run = runProgram(checkers.at(e.program), {e.task.string(), e.answer.string()});
  EXPECT_EQ(run.output, readFileBytes(expected.string()));
  // Compared as text, so the file must hold the decimal number and exactly one line feed, such as
  // "0\n".
  EXPECT_EQ(std::to_string(run.exitCode) + "\n", readFileBytes(exitCode.string()));
}

INSTANTIATE_TEST_SUITE_P(Bundled, ExampleTest, ::testing::ValuesIn(bundledExamples()), exampleName);

}  // namespace
