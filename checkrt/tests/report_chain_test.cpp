// The routines a run-time error report names, resolved from the fault
// program's own symbol table: where each fault kind strikes, and every frame
// of the way back into the start-up.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_match.h"
#include "run_program.h"
#include "symbol_table.h"

namespace {

const std::string firstLine = "before the fault\r\n";
// The start-up's call of the main routine, whose return ends every back-trace.
const std::string startUp = "checkrtEnterWithEmptyFrameLink";

struct ChainCase {
  const char* mode;
  int number;
  std::vector<std::string> chain;  // the error location's routine, then each return
};

void PrintTo(const ChainCase& c, std::ostream* out) {
  *out << c.mode;
}

class ReportChainTest : public ::testing::TestWithParam<ChainCase> {};

TEST_P(ReportChainTest, NamesEveryRoutineBackToTheStartUp) {
#ifdef CHECKERS_SANITIZE
  GTEST_SKIP() << "the sanitizer build is position-independent and takes the trap signals itself";
#endif
  static const SymbolTable symbols = readSymbolTable(FAULT_PROGRAM);
  const ChainCase& c = GetParam();
  const ProgramRun run = runProgram(FAULT_PROGRAM, {c.mode});
  EXPECT_EQ(run.exitCode, c.number);
  EXPECT_EQ(withRoutineNames(symbols, run.output), firstLine + namedReport(c.number, c.chain))
      << run.output;
  EXPECT_TRUE(repeatsErrorLocation(run.output)) << run.output;
}

// The stack overflow strikes deep in the recursion: all 257 frames the
// back-trace may visit return into recurse itself.
std::vector<std::string> overflowingRecursion() {
  std::vector<std::string> chain(1 + 257, "recurse");
  return chain;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ReportChainTest,
    ::testing::Values(ChainCase{"overflow", 205, {"floatOverflow", "faultMain", startUp}},
                      ChainCase{"invalid", 207, {"realInvalid", "faultMain", startUp}},
                      ChainCase{"zerodivide", 200, {"realDivision", "faultMain", startUp}},
                      ChainCase{"access", 216, {"accessViolation", "faultMain", startUp}},
                      ChainCase{"division", 200, {"integerDivision", "faultMain", startUp}},
                      ChainCase{"illegal", 217, {"illegalInstruction", "faultMain", startUp}},
                      ChainCase{"stack", 202, overflowingRecursion()},
                      ChainCase{"runerror", 201, {"faultMain", startUp}}),
    [](const auto& testInfo) { return std::string(testInfo.param.mode); });

}  // namespace
