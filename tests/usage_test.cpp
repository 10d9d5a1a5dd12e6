#include <gtest/gtest.h>

#include <string>

#include "report_match.h"
#include "run_program.h"

namespace {

struct UsageCase {
  const char* name;
  const char* program;
  int exitCode;
};

void PrintTo(const UsageCase& c, std::ostream* out) {
  *out << c.name;
}

class UsageTest : public ::testing::TestWithParam<UsageCase> {};

TEST_P(UsageTest, WrongArgumentCountWritesTheUsageLine) {
  const UsageCase c = GetParam();
  for (const auto& arguments : {std::vector<std::string>{}, std::vector<std::string>{"a"},
                                std::vector<std::string>{"a", "b", "c"}}) {
    const ProgramRun run = runProgram(c.program, arguments);
    // The program names itself by the path the system keeps, links resolved.
    EXPECT_EQ(run.output, usageLine(reportedProgramPath(c.program)));
    EXPECT_EQ(run.exitCode, c.exitCode);
  }
}

// The usage line is checked output: a line that cannot be written ends the
// run with run-time error 101 (whose report is lost with it), for drillcheck
// too, whose usage line otherwise ends with code 0.
TEST_P(UsageTest, UnwritableUsageLineEndsWithError101) {
  ProgramOptions closed;
  closed.closeOutput = true;
  ProgramOptions brokenPipe;
  brokenPipe.brokenPipe = true;
  ProgramOptions full;
  full.outputPath = "/dev/full";
  for (const ProgramOptions& options : {closed, brokenPipe, full}) {
    const ProgramRun run = runProgram(GetParam().program, {"a"}, options);
    EXPECT_EQ(run.signal, 0) << options.outputPath;
    EXPECT_EQ(run.exitCode, 101) << options.outputPath;
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, UsageTest,
                         ::testing::Values(UsageCase{"drillcheck", DRILLCHECK_PATH, 0},
                                           UsageCase{"tourcheck", TOURCHECK_PATH, 1}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
