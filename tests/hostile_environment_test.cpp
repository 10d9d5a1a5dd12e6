// The checkers in an environment that works against them: a file-size limit
// on standard output, and a signal while they wait to open a FIFO.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>

#include "run_program.h"

namespace {

const std::string tourTask = "3\n0 0\n3 0\n3 4\n";
const std::string tourAnswer = "12\n1 2 3 1\n";
const std::string drillTask = "4 10\n4\n3\n5\n2\n1 5\n2 3\n1 4\n";
const std::string drillAnswer = "1\n2\n";

// A write beyond the limit fails like any other write: 101 where the line is
// checked, the unchecked verdict of drillcheck ends normally; never a signal.
TEST(FileSizeLimitTest, AWriteBeyondTheLimitIsAFailedWrite) {
  if (programsOfAnotherBuild()) GTEST_SKIP() << "a file-size limit is Linux behaviour";
  const TemporaryFolder folder;
  writeFileBytes(folder.file("tour.in"), tourTask);
  writeFileBytes(folder.file("tour.ans"), tourAnswer);
  writeFileBytes(folder.file("drill.in"), drillTask);
  writeFileBytes(folder.file("drill.ans"), drillAnswer);
  const struct {
    const char* program;
    std::vector<std::string> arguments;
    int exitCode;
  } cases[] = {
      {TOURCHECK_PATH, {folder.file("tour.in"), folder.file("tour.ans")}, 101},
      {TOURCHECK_PATH, {}, 101},
      {DRILLCHECK_PATH, {folder.file("drill.in"), folder.file("drill.ans")}, 0},
      {DRILLCHECK_PATH, {}, 101},
  };
  for (const auto& c : cases) {
    ProgramOptions options;
    options.outputPath = folder.file("out.txt");
    options.fileSizeLimit = 0;
    const ProgramRun run = runProgram(c.program, c.arguments, options);
    EXPECT_EQ(run.signal, 0) << c.program << " " << c.arguments.size();
    EXPECT_EQ(run.exitCode, c.exitCode) << c.program << " " << c.arguments.size();
  }
}

// A mask survives exec: a trap whose signal the parent blocked must still be
// the run-time error, not a death by that signal.
TEST(BlockedSignalsTest, ATrapOfABlockedSignalIsStillARunTimeError) {
  if (programsOfAnotherBuild()) GTEST_SKIP() << "a signal mask is Linux behaviour";
  const TemporaryFolder folder;
  writeFileBytes(folder.file("tour.in"), tourTask);
  writeFileBytes(folder.file("tour.ans"), "1e5000\n1 2 3 1\n");
  ProgramOptions options;
  options.blockedSignals = {SIGFPE, SIGSEGV, SIGBUS, SIGILL, SIGTRAP};
  const ProgramRun run =
      runProgram(TOURCHECK_PATH, {folder.file("tour.in"), folder.file("tour.ans")}, options);
  EXPECT_EQ(run.signal, 0);
  EXPECT_EQ(run.exitCode, 205);
  EXPECT_EQ(run.output.rfind("Runtime error 205 at 0x", 0), 0u) << run.output;
}

// Writes the answer into the FIFO; false when the program no longer waits for it.
bool feedFifo(const std::string& fifo, const std::string& bytes) {
  const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
  if (writer < 0) return false;
  const bool whole =
      write(writer, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  close(writer);
  return whole;
}

struct FifoCase {
  const char* name;
  const char* program;
  std::string task;
  std::string answer;
  std::string output;
};

void PrintTo(const FifoCase& c, std::ostream* out) {
  *out << c.name;
}

class OpenInterruptedTest : public ::testing::TestWithParam<FifoCase> {};

// A signal that the program survives must not turn into a failed open.
TEST_P(OpenInterruptedTest, ASignalDuringOpenChangesNothing) {
  if (programsOfAnotherBuild()) GTEST_SKIP() << "a signal during open is Linux behaviour";
  const FifoCase& c = GetParam();
  const TemporaryFolder folder;
  writeFileBytes(folder.file("task"), c.task);
  const std::string fifo = folder.file("answer");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const StartedProgram started = startProgram(c.program, {folder.file("task"), fifo});
  if (!waitsForFifoWriter(started.pid)) {
    kill(started.pid, SIGKILL);
    finishProgram(started);
    GTEST_SKIP() << "the wait in open cannot be seen in /proc here";
  }
  // A signal that is no fault: the program takes it and goes on.
  kill(started.pid, SIGFPE);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const bool fed = feedFifo(fifo, c.answer);
  const ProgramRun run = finishProgram(started);
  EXPECT_TRUE(fed) << "the program gave up the FIFO";
  EXPECT_EQ(run.output, c.output);
  EXPECT_EQ(run.signal, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, OpenInterruptedTest,
    ::testing::Values(FifoCase{"tourcheck", TOURCHECK_PATH, tourTask, tourAnswer,
                               "Korras:  1.200000000000000E+001\r\n"},
                      FifoCase{"drillcheck", DRILLCHECK_PATH, drillTask, drillAnswer, "OK\r\n"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
