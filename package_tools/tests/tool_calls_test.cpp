// The four package tools' command lines: --help and --version on standard
// output with exit 0, and every wrong call exit 2 with the usage (and the
// reason) on standard error, never a verdict or a refusal. A standard output
// that takes nothing fails each tool with its reason.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "run_program.h"

namespace {

// Runs four programs, whose paths come in as build-time macros, as child processes and checks
// their exit codes and both output streams. Each row of a table becomes one parameterized test,
// which fills a temporary folder, turns the row's @ marks into paths there, runs the program and
// compares the result with the row. The expected error text goes through the same expansion as the
// arguments, so a message can be required to quote the path it was given. A separate test covers
// --version by running each program from a copy under another name.
constexpr const char* tourValidator = TOUR_VALIDATOR_PATH;
constexpr const char* drillValidator = DRILL_VALIDATOR_PATH;
constexpr const char* tourAnswer = TOUR_ANSWER_PATH;
constexpr const char* drillAnswer = DRILL_ANSWER_PATH;

struct CallCase {
  const char* name;
  const char* program;
  // An argument that begins with @ names that entry of the test's folder,
  // which holds a task "task" and a folder "feedback".
  std::vector<std::string> arguments;
  int exitCode;
  // Empty matches whatever was written, so the test body checks separately that a wrong call
  // leaves standard output empty.
  const char* output;  // the start of standard output
  const char* errors;  // in standard error
};

// GoogleTest finds this by argument lookup and shows the row's name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const CallCase& c, std::ostream* out) {
  *out << c.name;
}

const std::string version = CHECKERS_VERSION;

const CallCase cases[] = {
    {"TourValidatorHelp", tourValidator, {"--help"}, 0, "usage: tourcheck-input-validator [", ""},
    {"DrillValidatorHelpAfterFlag", drillValidator, {"--strict", "--help"}, 0, "usage: drill", ""},
    {"TourAnswerHelp", tourAnswer, {"--help"}, 0, "usage: tourcheck-answer TASK_FILE", ""},
    {"DrillAnswerHelp", drillAnswer, {"--help"}, 0, "usage: drillcheck-answer TASK_FILE", ""},

    {"TourValidatorUnknownOption", tourValidator, {"--strikt"}, 2, "", "unknown option --strikt"},
    {"DrillValidatorMissingFolder", drillValidator, {"@absent"}, 2, "", "@absent does not exist"},
    {"TourValidatorFileAsFolder", tourValidator, {"@task"}, 2, "", "@task is no folder"},
    {"TourValidatorEmptyFolderName", tourValidator, {""}, 2, "", "name is empty"},
    {"DrillValidatorTwoFolders", drillValidator, {"@feedback", "@feedback"}, 2, "", "a second"},
    {"TourAnswerNoTask", tourAnswer, {}, 2, "", "usage: tourcheck-answer"},
    {"TourAnswerEmptyTask", tourAnswer, {""}, 2, "", "the task file's name is empty"},
    {"TourAnswerUnknownOption", tourAnswer, {"-r", "@task"}, 2, "", "unknown option -r"},
    {"TourAnswerWordForCity", tourAnswer, {"@task", "1", "x"}, 2, "", "x is not a city number"},
    {"DrillAnswerNoTask", drillAnswer, {}, 2, "", "usage: drillcheck-answer"},
    {"DrillAnswerTwoTasks", drillAnswer, {"@task", "@task"}, 2, "", "usage: drillcheck-answer"},
    {"DrillAnswerUnknownOption", drillAnswer, {"--strict"}, 2, "", "unknown option --strict"},
};

// Where a case's @ names point.
std::string expand(const std::string& text, const TemporaryFolder& folder) {
  std::string expanded;
  // Each @ is replaced wherever it stands, not just the first: with the folder /tmp/x, "@task"
  // becomes "/tmp/x/task". Text without @ passes through unchanged, so an empty argument stays
  // empty.
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '@') {
      expanded += folder.path() + "/";
    } else {
      expanded += text[at];
    }
  }
  return expanded;
}

class ToolCallTest : public ::testing::TestWithParam<CallCase> {};

TEST_P(ToolCallTest, AnswersAsItsPageSays) {
  const CallCase& c = GetParam();
  TemporaryFolder folder;
  writeFileBytes(folder.file("task"), "1\n0 0\n");
  std::filesystem::create_directories(folder.file("feedback"));
  std::vector<std::string> arguments;
  for (const std::string& argument : c.arguments) arguments.push_back(expand(argument, folder));
  ProgramOptions options;
  // Standard input is a file here, so a program that reads it meets an end of file instead of
  // waiting on the test runner's own input.
  options.inputPath = folder.file("task");
  options.errorPath = folder.file("stderr");
  const ProgramRun run = runProgram(c.program, arguments, options);
  const std::string errors = readFileBytes(options.errorPath);
  EXPECT_EQ(run.exitCode, c.exitCode) << run.output << errors;
  // Searching backwards from position 0 can match only at the very start, which makes this a
  // prefix test.
  EXPECT_EQ(run.output.rfind(c.output, 0), 0u) << run.output;
  EXPECT_NE(errors.find(expand(c.errors, folder)), std::string::npos) << errors;
  if (c.exitCode == 2) {
    EXPECT_EQ(run.output, "");
    EXPECT_NE(errors.find("usage: "), std::string::npos) << errors;
  } else {
    EXPECT_EQ(errors, "");
  }
}

// GoogleTest needs these names to be unique within the suite and made of letters, digits and
// underscores, so a new row's name must keep to that.
std::string caseName(const ::testing::TestParamInfo<CallCase>& c) {
  return c.param.name;
}

INSTANTIATE_TEST_SUITE_P(Calls, ToolCallTest, ::testing::ValuesIn(cases), caseName);

// The tool's own name, whatever its file is called: a bundled validator is "run".
TEST(ToolVersion, NamesTheToolAndTheProjectVersion) {
  TemporaryFolder folder;
  const std::string copy = folder.file("run");
  for (const char* program : {tourValidator, drillValidator, tourAnswer, drillAnswer}) {
    // The four programs take turns at the same target path, and without overwriting the second
    // copy would fail on the existing file.
    std::filesystem::copy_file(program, copy, std::filesystem::copy_options::overwrite_existing);
    const std::string name = std::filesystem::path(program).filename().string();
    const ProgramRun run = runProgram(copy, {"--version"});
    EXPECT_EQ(run.exitCode, 0) << name;
    EXPECT_EQ(run.output, name + " " + version + "\n");
  }
}

// A text that is not written is no answer to --help: the validators give no
// verdict (2), the answer tools no answer (1), with the reason either way.
TEST(ToolOutput, FullStandardOutputFailsWithTheReason) {
  TemporaryFolder folder;
  writeFileBytes(folder.file("task"), "1\n0 0\n");
  struct Call {
    const char* program;
    std::vector<std::string> arguments;
    int exitCode;
    const char* reason;
  };
  const std::string task = folder.file("task");
  const Call calls[] = {
      {tourValidator, {"--help"}, 2, "cannot write on standard output"},
      {drillValidator, {"--version"}, 2, "cannot write on standard output"},
      {tourAnswer, {"--version"}, 1, "cannot write on standard output"},
      {drillAnswer, {"--help"}, 1, "cannot write on standard output"},
      {tourAnswer, {task}, 1, "tourcheck-answer: cannot write the answer"},
  };
  for (const Call& call : calls) {
    ProgramOptions options;
    options.outputPath = "/dev/full";
    options.errorPath = folder.file("stderr");
    const ProgramRun run = runProgram(call.program, call.arguments, options);
    const std::string errors = readFileBytes(options.errorPath);
    EXPECT_EQ(run.exitCode, call.exitCode) << call.program << " " << call.arguments[0];
    EXPECT_NE(errors.find(std::string(call.reason) + ": No space left on device\n"),
              std::string::npos)
        << call.program << ": " << errors;
  }
}

}  // namespace
