// The report on a processor whose signal context the run-time library does
// not read (the generic fault reader): a trap in a routine below the main
// routine still ends with its run-time error and a report, at address 0 and
// with no back-trace, since neither the faulting instruction nor its frame is
// known; a SIGSEGV, with no stack pointer to compare, is an invalid access.
// Runs on such a processor's fault program only (CHECKERS_FAULT_READER).

#include <gtest/gtest.h>

#include <string>

#include "run_program.h"

namespace {

TEST(GenericFaultReader, ATrapIsReportedAtAddressZero) {
  if (environmentText("CHECKERS_FAULT_READER") != "generic") {
    GTEST_SKIP() << "runs on a fault program built with the generic fault reader";
  }
  const std::string report =
      "before the fault\r\n"
      "Runtime error %d at 0x00000000\r\n"
      "  0x00000000\r\n\r\n";
  const struct {
    const char* mode;
    int number;
  } cases[] = {{"access", 216}, {"illegal", 217}, {"stack", 216}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    const ProgramRun run = runProgram(FAULT_PROGRAM, {c.mode});
    std::string expected = report;
    expected.replace(expected.find("%d"), 2, std::to_string(c.number));
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.exitCode, c.number);
    EXPECT_EQ(run.output, expected);
  }
}

}  // namespace
