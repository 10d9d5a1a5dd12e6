// The golden cases: every answer of every task folder (examples/ and
// tests/golden/, see task_folders.h) and the built tables of the checkers'
// tests, run as a grading system runs a checker. What tools/run-examples shows
// is what these cases hold.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "golden_case.h"
#include "report_match.h"
#include "run_program.h"
#include "task_folders.h"

namespace {

namespace fs = std::filesystem;

const std::map<std::string, std::string> checkers = {
    {"drillcheck", DRILLCHECK_PATH},
    {"tourcheck", TOURCHECK_PATH},
};

// A file that is missing reads as a note that fails the case with its path.
std::string fileOrNote(const fs::path& path) {
  return fs::exists(path) ? readFileBytes(path.string()) : "missing " + path.string() + "\n";
}

// The -1 for a missing file lies outside the 0 to 255 a process can exit with. The conversion
// ignores the trailing line feed but throws if the file does not begin with a number.
int exitCodeOf(const fs::path& path) {
  return fs::exists(path) ? std::stoi(readFileBytes(path.string())) : -1;
}

// Collects the cases before any test body runs, so a badly formed folder is not reported here but
// still produces cases. TaskFolderTest names what is wrong with it.
std::vector<GoldenCase> fileCases() {
  std::vector<TaskFolder> folders = exampleFolders();
  for (TaskFolder& folder : goldenFolders()) folders.push_back(std::move(folder));
  std::vector<GoldenCase> cases;
  for (const TaskFolder& folder : folders) {
    // An unknown checker leaves the folder's checker name as the program, so the end iterator is
    // not dereferenced.
    const auto checker = checkers.find(folder.checker);
    // Read once and shared by the folder's answers. With no task or several, the input is empty,
    // since none can be chosen.
    const std::string task =
        folder.tasks.size() == 1 ? readFileBytes(folder.tasks[0].string()) : "";
    for (const fs::path& answer : folder.answers) {
      // The values are matched to GoldenCase's members by position. Five of them are strings, so
      // reordering the struct would mix them up without a compile error.
      cases.push_back(
          {caseName(folder, answer), checker == checkers.end() ? folder.checker : checker->second,
           task, readFileBytes(answer.string()), fileOrNote(besideAnswer(answer, ".expected")),
           exitCodeOf(besideAnswer(answer, ".exit-code"))});
    }
  }
  return cases;
}

// Uses only non-fatal expectations, so one run lists the problems of a folder together.
void expectWellFormed(const TaskFolder& folder) {
  EXPECT_EQ(checkers.count(folder.checker), 1u) << "no checker for the cases in " << folder.path;
  EXPECT_EQ(folder.tasks.size(), 1u) << "the task of " << folder.path << " is not one file";
  for (const fs::path& answer : folder.answers) {
    EXPECT_TRUE(fs::exists(besideAnswer(answer, ".expected"))) << answer << " has no .expected";
    EXPECT_TRUE(fs::exists(besideAnswer(answer, ".exit-code"))) << answer << " has no .exit-code";
  }
  // An expectation without its answer is stale.
  for (const auto& entry : fs::directory_iterator(folder.path)) {
    const fs::path& file = entry.path();
    if (file.extension() != ".expected" && file.extension() != ".exit-code") continue;
    // Goes the opposite way from the checks above, from an expectation back to its answer.
    EXPECT_TRUE(fs::exists(besideAnswer(file, ".txt"))) << file << " has no answer";
  }
}

TEST(TaskFolderTest, EachFolderHasOneTaskAndEachAnswerItsExpectation) {
  std::vector<std::string> programs;
  for (const TaskFolder& folder : exampleFolders()) {
    programs.push_back(folder.checker);
    expectWellFormed(folder);
  }
  // The example programs must match this list exactly and in order, while the golden folders need
  // only exist, so new ones can be added without touching this test.
  EXPECT_EQ(programs, (std::vector<std::string>{"drillcheck", "tourcheck"}));
  const std::vector<TaskFolder> golden = goldenFolders();
  EXPECT_FALSE(golden.empty());
  for (const TaskFolder& folder : golden) expectWellFormed(folder);
}

}  // namespace

TEST_P(GoldenTest, WritesTheExpectedBytesAndExitCode) {
  const GoldenCase& c = GetParam();
  const ProgramRun run = runOnFiles(c.program, c.input, c.answer);
  EXPECT_TRUE(matchesWithAddresses(c.output, run.output)) << "expected:\n"
                                                          << c.output << "actual:\n"
                                                          << run.output;
  EXPECT_EQ(run.exitCode, c.exitCode);
}

// The fixture is shared with tables instantiated elsewhere, so this prefix keeps the file cases
// apart from theirs.
INSTANTIATE_TEST_SUITE_P(Files, GoldenTest, ::testing::ValuesIn(fileCases()), goldenCaseName);
