// Real conversion inside a program's frame: the start-up mode, and the
// overflows that end a program with run-time error 205.

#include <gtest/gtest.h>

#include <string>

#include "report_match.h"
#include "run_program.h"

namespace {

// The back-trace is as deep as the conversion's helpers that stay frames of
// their own; the report's form is what must hold.
bool isOverflowReport(const std::string& before, const std::string& output) {
  for (int traceLines = 1; traceLines <= 4; ++traceLines) {
    if (matchesWithAddresses(before + runtimeErrorReport(205, traceLines), output)) return true;
  }
  return false;
}

TEST(RealTrapTest, StartUpModeIsSet) {
  const ProgramRun run = runProgram(REAL_PROBE, {"controlword"});
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.output.size(), 6u) << run.output;
  // Bit 6 of the control word is reserved and reads as 1 whatever was
  // loaded; the rest must be the word of the start-up.
  const unsigned word = std::stoul(run.output.substr(0, 4), nullptr, 16);
  EXPECT_EQ(word & ~0x0040u, 0x1332u) << run.output;
}

TEST(RealTrapTest, ConversionInTheStartUpMode) {
  struct Case {
    const char* token;
    const char* output;
  };
  const Case cases[] = {
      {"9115.315517", "400C 8E6D4316E3715400 40C1CDA862DC6E2A\r\n"},
      {"1e-4932", "0000 261247C8F29357F0 0000000000000000\r\n"},
      {"-0", "8000 0000000000000000 8000000000000000\r\n"},
      // Finite as an extended value; the store's overflow is only held.
      {"1e4932", "7FFE D72CB2A95C7EF6CD 0000000000000000\r\n"},
      {"1,5", "malformed\r\n"},
  };
  for (const Case& c : cases) {
    const ProgramRun run = runProgram(REAL_PROBE, {"read", c.token});
    EXPECT_EQ(run.exitCode, 0) << c.token;
    EXPECT_EQ(run.output, c.output) << c.token;
  }
}

TEST(RealTrapTest, OverflowWhileReadingEndsWith205) {
  // 4294972229 wraps to 4933.
  for (const char* token :
       {"2e4932", "0e4933", "1e-4933", "-1e99999", "1e4294972229", "1000e4930"}) {
    const ProgramRun run = runProgram(REAL_PROBE, {"read", token});
    EXPECT_EQ(run.exitCode, 205) << token;
    EXPECT_TRUE(isOverflowReport("", run.output)) << token << "\n" << run.output;
  }
}

TEST(RealTrapTest, HeldOverflowIsRaisedAtTheNextStep) {
  for (const char* token : {"1e999", "-1.7976931348623159e308"}) {
    const ProgramRun run = runProgram(REAL_PROBE, {"held", token});
    EXPECT_EQ(run.exitCode, 205) << token;
    // The value itself was still written; the step after it ends the program.
    const std::string stored = run.output.substr(0, run.output.find('\n') + 1);
    EXPECT_EQ(stored.substr(22), "0000000000000000\r\n") << run.output;
    EXPECT_TRUE(matchesWithAddresses(stored + runtimeErrorReport(205, 1), run.output))
        << run.output;
  }
}

}  // namespace
