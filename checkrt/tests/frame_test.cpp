// The endings and the trap mapping, seen from outside as a grading system
// sees them: standard output bytes and the exit code.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "report_match.h"
#include "run_program.h"

namespace {

const std::string firstLine = "before the fault\r\n";

// The mode is both the argument given to the fault program and the generated test's name, so modes
// must be unique and hold only letters, digits or underscores. Two modes may share a number, as
// zerodivide and division do with 200.
struct TrapCase {
  const char* mode;
  int number;
  int traceLines;  // the fault routine's return into the main routine, the main routine's
};

void PrintTo(const TrapCase& c, std::ostream* out) {
  *out << c.mode;
}

class TrapTest : public ::testing::TestWithParam<TrapCase> {};

TEST_P(TrapTest, EndsWithItsNumberAndReport) {
#ifdef CHECKERS_SANITIZE
  GTEST_SKIP() << "the sanitizer runtime takes these signals itself";
#endif
  const TrapCase c = GetParam();
  const ProgramRun run = runProgram(FAULT_PROGRAM, {c.mode});
  EXPECT_EQ(run.signal, 0);
  EXPECT_EQ(run.exitCode, c.number);
  EXPECT_TRUE(
      matchesWithAddresses(firstLine + runtimeErrorReport(c.number, c.traceLines), run.output))
      << run.output;
}

INSTANTIATE_TEST_SUITE_P(Kinds, TrapTest,
                         ::testing::Values(TrapCase{"overflow", 205, 2},
                                           TrapCase{"invalid", 207, 2},
                                           TrapCase{"zerodivide", 200, 2},
                                           TrapCase{"access", 216, 2}, TrapCase{"division", 200, 2},
                                           TrapCase{"illegal", 217, 2}),
                         [](const auto& testInfo) { return std::string(testInfo.param.mode); });

// Counts complete lines only: text after the last \r\n adds nothing, and an empty line counts as
// one. In "a\r\n\r\n" the pairs are found at 1 and 3, giving 2.
int countLines(const std::string& text) {
  int lines = 0;
  for (std::size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
  return lines;
}

TEST(TrapTest, StackOverflowIs202WithTheLongTraceOffADevice) {
#ifdef CHECKERS_SANITIZE
  GTEST_SKIP() << "the sanitizer runtime takes these signals itself";
#endif
  const ProgramRun run = runProgram(FAULT_PROGRAM, {"stack"});
  EXPECT_EQ(run.exitCode, 202);
  // With start position 0, rfind can match only at the beginning, so this is a prefix test. It is
  // fatal because the line count below means nothing for another report.
  ASSERT_EQ(run.output.rfind(firstLine + "Runtime error 202 at 0x", 0), 0u) << run.output;
  // The first line, the error and location lines, 257 frames, the empty line.
  EXPECT_EQ(countLines(run.output), 1 + 2 + 257 + 1);
}

// Standard output on a terminal: the back-trace stops after 9 frames.
TEST(TrapTest, TheTraceHoldsNineFramesOnACharacterDevice) {
#ifdef CHECKERS_SANITIZE
  GTEST_SKIP() << "the sanitizer runtime takes these signals itself";
#endif
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  // The slave side can be opened only once the master has been granted and unlocked. A machine
  // that offers no pseudo-terminal skips the test and does not fail it.
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
    GTEST_SKIP() << "no pseudo-terminal can be had here: " << std::strerror(errno);
  }
  const std::string terminal = ptsname(master);
  const int slave = open(terminal.c_str(), O_RDWR | O_NOCTTY);
  if (slave < 0) GTEST_SKIP() << "the pseudo-terminal cannot be opened: " << std::strerror(errno);
  termios mode;
  tcgetattr(slave, &mode);
  // Raw mode turns off output processing, so the terminal passes the program's \r\n through
  // without expanding the \n.
  cfmakeraw(&mode);
  tcsetattr(slave, TCSANOW, &mode);

  ProgramOptions options;
  options.outputPath = terminal;
  const ProgramRun run = runProgram(FAULT_PROGRAM, {"stack"}, options);
  // The run has ended, so closing this descriptor lets the read loop below drain the buffered
  // bytes and then stop: with no slave open, read returns an error or 0. Left open, it would make
  // the loop block, waiting for more.
  close(slave);
  std::string output;
  char block[4096];
  for (ssize_t count; (count = read(master, block, sizeof block)) > 0;) output.append(block, count);
  close(master);
  EXPECT_EQ(run.exitCode, 202);
  EXPECT_EQ(countLines(output), 1 + 2 + 9 + 1) << output;
}

// Raised directly in the main routine: the report holds one back-trace line.
TEST(EndingTest, RunErrorInTheMainRoutineGivesTheFourLineReport) {
  const ProgramRun run = runProgram(FAULT_PROGRAM, {"runerror"});
  EXPECT_EQ(run.exitCode, 201);
  EXPECT_TRUE(matchesWithAddresses(firstLine + runtimeErrorReport(201, 1), run.output))
      << run.output;
}

// A fault while the report is written keeps the first error's number and the
// part of its report that was pending.
TEST(EndingTest, AFaultInTheReportKeepsTheFirstError) {
#ifdef CHECKERS_SANITIZE
  GTEST_SKIP() << "the sanitizer runtime takes these signals itself";
#endif
  const ProgramRun run = runProgram(FAULT_PROGRAM, {"nested"});
  EXPECT_EQ(run.exitCode, 201);
  const std::string head = firstLine + "Runtime error 201 at 0x";
  EXPECT_EQ(run.output.substr(0, head.size()), head) << run.output;
  // The address is not fixed, so only its length is checked: eight digits and the \r\n, with no
  // second report or back-trace after them.
  EXPECT_EQ(run.output.size(), head.size() + 8 + 2) << run.output;
}

TEST(EndingTest, HaltKeepsTheLinesBeforeIt) {
  const ProgramRun run = runProgram(FAULT_PROGRAM, {"halt"});
  // Equality over the whole output also shows that a halt with a non-zero code writes no error
  // report.
  EXPECT_EQ(run.output, firstLine + "second line\r\n");
  EXPECT_EQ(run.exitCode, 1);
}

TEST(EndingTest, NormalEndIsExitCodeZero) {
  const ProgramRun run = runProgram(FAULT_PROGRAM, {"none"});
  EXPECT_EQ(run.output, firstLine);
  EXPECT_EQ(run.exitCode, 0);
}

struct BrokenOutputCase {
  const char* name;
  ProgramOptions options;
};

// Each of these helpers changes one field of the default options, so the cases differ only in how
// standard output is made to fail.
ProgramOptions closedOutput() {
  ProgramOptions options;
  options.closeOutput = true;
  return options;
}

ProgramOptions brokenPipe() {
  ProgramOptions options;
  options.brokenPipe = true;
  return options;
}

ProgramOptions fullDevice() {
  ProgramOptions options;
  // On Linux this device can be opened, but writes to it fail with ENOSPC, so the error appears at
  // the write and not at the open.
  options.outputPath = "/dev/full";
  return options;
}

void PrintTo(const BrokenOutputCase& c, std::ostream* out) {
  *out << c.name;
}

class BrokenOutputTest : public ::testing::TestWithParam<BrokenOutputCase> {};

// The failed line sets IoStatus 101; ioCheck raises it, and its report is lost too.
TEST_P(BrokenOutputTest, FailedWriteIsError101AtTheNextCheck) {
  const ProgramRun run = runProgram(FAULT_PROGRAM, {"checked-write"}, GetParam().options);
  // By default SIGPIPE kills a process that writes to a pipe without a reader, so for brokenPipe
  // this also shows that the signal did not end the run.
  EXPECT_EQ(run.signal, 0);
  EXPECT_EQ(run.exitCode, 101);
}

INSTANTIATE_TEST_SUITE_P(Outputs, BrokenOutputTest,
                         ::testing::Values(BrokenOutputCase{"closed", closedOutput()},
                                           BrokenOutputCase{"brokenPipe", brokenPipe()},
                                           BrokenOutputCase{"fullDevice", fullDevice()}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
