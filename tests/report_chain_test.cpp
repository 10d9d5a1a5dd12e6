// The routines a checker's run-time error report names, resolved from the
// checker's own symbol table: the main routine's own failures, failures in a
// named routine, and the way back into the start-up.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "report_match.h"
#include "run_program.h"
#include "symbol_table.h"

namespace {

// The start-up's call of the main routine, whose return ends every back-trace.
const std::string startUp = "checkrtEnterWithEmptyFrameLink";

struct ChainCase {
  const char* name;
  const char* program;
  std::optional<std::string> task;  // none: the task file does not exist
  std::string answer;
  int number;
  std::vector<std::string> chain;  // the error location's routine, then each return
};

void PrintTo(const ChainCase& c, std::ostream* out) {
  *out << c.name;
}

const SymbolTable& symbolsOf(const std::string& program) {
  static std::map<std::string, SymbolTable> tables;
  const auto known = tables.find(program);
  if (known != tables.end()) return known->second;
  return tables.emplace(program, readSymbolTable(program)).first->second;
}

ProgramRun runCase(const ChainCase& c) {
  const TemporaryFolder folder;
  if (c.task) writeFileBytes(folder.file("task"), *c.task);
  writeFileBytes(folder.file("answer"), c.answer);
  return runProgram(c.program, {folder.file("task"), folder.file("answer")});
}

class CheckerReportChainTest : public ::testing::TestWithParam<ChainCase> {};

TEST_P(CheckerReportChainTest, NamesEveryRoutineBackToTheStartUp) {
#ifdef CHECKERS_SANITIZE
  GTEST_SKIP() << "the sanitizer build is position-independent: its addresses are not the "
                  "symbol table's";
#endif
  const ChainCase& c = GetParam();
  const ProgramRun run = runCase(c);
  EXPECT_EQ(run.exitCode, c.number);
  EXPECT_EQ(withRoutineNames(symbolsOf(c.program), run.output), namedReport(c.number, c.chain))
      << run.output;
  EXPECT_TRUE(repeatsErrorLocation(run.output)) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Checkers, CheckerReportChainTest,
                         ::testing::Values(
                             // tourcheck's phases are inlined into its main routine.
                             ChainCase{"TourMissingTask",
                                       TOURCHECK_PATH,
                                       std::nullopt,
                                       "12\n1 2 3 1\n",
                                       2,
                                       {"tourMain", startUp}},
                             ChainCase{"TourCoordinateNotAReal",
                                       TOURCHECK_PATH,
                                       "3\n0 0\n3 x\n3 4\n",
                                       "12\n1 2 3 1\n",
                                       106,
                                       {"tourMain", startUp}},
                             // A leg too large for a double ends the run inside legLength.
                             ChainCase{"TourLegBeyondDoubleRange",
                                       TOURCHECK_PATH,
                                       "2\n-1e308 0\n1e308 0\n",
                                       "0\n1 2 1\n",
                                       205,
                                       {"legLength", "tourMain", startUp}},
                             // A total too large for a double surfaces at the next leg's step.
                             ChainCase{"TourTotalBeyondDoubleRange",
                                       TOURCHECK_PATH,
                                       "3\n-1e308 0\n0 0\n1e308 0\n",
                                       "0\n1 2 3 1\n",
                                       205,
                                       {"legLength", "tourMain", startUp}},
                             // A coordinate too large for a double surfaces in the next real read.
                             ChainCase{"TourFirstCoordinateBeyondDoubleRange",
                                       TOURCHECK_PATH,
                                       "3\n1e999 0\n3 0\n3 4\n",
                                       "x",
                                       205,
                                       {"readReal", "tourMain", startUp}},
                             ChainCase{"TourLastCoordinateBeyondDoubleRange",
                                       TOURCHECK_PATH,
                                       "3\n0 0\n3 0\n3 1e999\n",
                                       "12\n1 2 2 1\n",
                                       205,
                                       {"readReal", "tourMain", startUp}},
                             // drillcheck's task is read, checked and refused in readTask.
                             ChainCase{"DrillMissingTask",
                                       DRILLCHECK_PATH,
                                       std::nullopt,
                                       "1\n2\n",
                                       2,
                                       {"readTask", "drillMain", startUp}},
                             ChainCase{"DrillBlockCountAboveTables",
                                       DRILLCHECK_PATH,
                                       "1001 5\n",
                                       "0\n",
                                       201,
                                       {"readTask", "drillMain", startUp}},
                             ChainCase{"DrillWordForBlock",
                                       DRILLCHECK_PATH,
                                       "2 10\nfive\n3\n1 1\n",
                                       "0\n",
                                       106,
                                       {"readTask", "drillMain", startUp}}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
