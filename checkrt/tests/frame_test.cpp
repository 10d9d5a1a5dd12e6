#include <gtest/gtest.h>

#include "report_match.h"
#include "run_program.h"

TEST(TrapTest, FloatOverflowEndsWith205AndItsReport) {
  const ProgramRun run = runProgram(FAULT_PROGRAM, {"overflow"});
  EXPECT_EQ(run.exitCode, 205);
  EXPECT_TRUE(matchesWithAddresses("before the fault\r\n" + runtimeErrorReport(205, 2), run.output))
      << run.output;
}
