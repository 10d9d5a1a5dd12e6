#include <gtest/gtest.h>

#include <string>

#include "run_program.h"

namespace {

// "Süntaks on: " and " sisendfail väljundfail" in code page 850, CR LF.
std::string usageLine(const std::string& program) {
  return "S\x81ntaks on: " + program + " sisendfail v\x84ljundfail\r\n";
}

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
    EXPECT_EQ(run.output, usageLine(c.program));
    EXPECT_EQ(run.exitCode, c.exitCode);
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, UsageTest,
                         ::testing::Values(UsageCase{"drillcheck", DRILLCHECK_PATH, 0},
                                           UsageCase{"tourcheck", TOURCHECK_PATH, 1}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
