// A run hosted inside this test program: the endings come back, the report
// stays in memory, and nothing of one run reaches the next or the host.

#include "checkrt/hosted_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "checkrt/console_report.h"
#include "checkrt/extended.h"
#include "checkrt/io_status.h"
#include "checkrt/text_reader.h"
#include "checkrt_impl.h"
#include "platform/platform.h"
#include "test_files.h"

namespace {

using namespace checkrt;

struct Result {
  HostedRun run;
  std::string output;
  bool cut = false;
};

Result runOn(MainRoutine routine, HostedInput input = {}, std::size_t capacity = 4096) {
  static char bytes[1 << 16];
  HostedOutput output{bytes, capacity};
  char name[] = "checker";
  char task[] = "task";
  char answer[] = "";
  char* argv[] = {name, task, answer, nullptr};
  const HostedRun run = runHosted(routine, 3, argv, input, output);
  return {run, std::string(bytes, output.size), output.cut};
}

void line(std::string_view text) {
  writeText(text);
  endLine();
}

void twoLinesThenHalt() {
  line("first");
  line(argText(0).view());
  halt(1);
}

// Echoes the first number of its standard input.
void echoNumber() {
  TextReader reader;
  open(reader, argText(2));
  const std::int32_t n = readInteger(reader);
  ioCheck();
  writeInteger(n);
  endLine();
}

void overflowReal() {
  line("before");
  const Extended huge = extendedFromBits(0x7FFE, 0x8000000000000000);
  const Extended product = mul(huge, huge);
  writeInteger(static_cast<std::int32_t>(significandBits(product) & 1));
}

std::string reportHead(int number) {
  return "Runtime error " + std::to_string(number) + " at 0x";
}

TEST(HostedRun, EndingsReturnWithTheOutputAndTheCode) {
  for (int round = 0; round < 2; ++round) {
    const Result r = runOn(twoLinesThenHalt);
    EXPECT_EQ(r.run.exitCode, 1);
    EXPECT_EQ(r.output, "first\r\nchecker\r\n");
  }
}

TEST(HostedRun, ReadsItsInputFromMemoryAndShowsWhatItRead) {
  std::string seen;
  HostedInput input;
  input.bytes = "  42 rest\n";
  input.size = 10;
  input.context = &seen;
  input.onRead = [](void* context, const char* bytes, std::size_t size) {
    static_cast<std::string*>(context)->append(bytes, size);
  };
  const Result r = runOn(echoNumber, input);
  EXPECT_EQ(r.run.exitCode, 0);
  EXPECT_EQ(r.output, "42\r\n");
  EXPECT_EQ(seen, "  42 rest\n");
}

TEST(HostedRun, RunTimeErrorReportStaysInMemory) {
  HostedInput input;
  input.bytes = "x";
  input.size = 1;
  const Result r = runOn(echoNumber, input);
  EXPECT_EQ(r.run.exitCode, ioBadNumber);
  EXPECT_EQ(r.output.rfind(reportHead(ioBadNumber), 0), 0u) << r.output;
  EXPECT_TRUE(r.output.ends_with("\r\n\r\n")) << r.output;
}

TEST(HostedRun, TrapBecomesRunTimeErrorAndTheHostModeComesBack) {
#if CHECKERS_SANITIZE
  GTEST_SKIP() << "the sanitizer runtime takes the trap signals of the test process";
#endif
  const std::uint16_t hostWord = platform::floatingPointControlWord();
  for (int round = 0; round < 2; ++round) {
    const Result r = runOn(overflowReal);
    EXPECT_EQ(r.run.exitCode, errorFloatOverflow);
    EXPECT_EQ(r.output.rfind("before\r\n" + reportHead(205), 0), 0u) << r.output;
    EXPECT_EQ(platform::floatingPointControlWord(), hostWord);
  }
}

TEST(HostedRun, InputFileThatCannotBeOpenedRunsNothing) {
  HostedInput input;
  input.path = "/nonexistent-folder-of-the-test/answer";
  const Result r = runOn(twoLinesThenHalt, input);
  EXPECT_EQ(r.run.inputStatus, 3);
  EXPECT_EQ(r.output, "");
}

int openDescriptors() {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    ++count;
  }
  return count;
}

TEST(HostedRun, FilesLeftOpenByAnEndingAreClosed) {
#if defined(_WIN32)
  GTEST_SKIP() << "the open descriptors are counted in /proc";
#endif
  TemporaryFolder folder;
  static std::string path;
  path = folder.file("answer");
  writeFileBytes(path, "7 x\n");
  const int before = openDescriptors();
  HostedInput input;
  input.path = path.c_str();
  for (int round = 0; round < 3; ++round) {
    // The routine opens the file again by its path and fails in it.
    const Result r = runOn(
        [] {
          static TextReader reader;  // left open by the ending, as a checker's may be
          open(reader, makeShortText(path));
          readInteger(reader);
          readInteger(reader);
          ioCheck();
        },
        input);
    EXPECT_EQ(r.run.exitCode, ioBadNumber);
  }
  EXPECT_EQ(openDescriptors(), before);
}

TEST(HostedRun, OutputBeyondTheCapacityIsCutAndTheRunGoesOn) {
  const Result r = runOn(twoLinesThenHalt, {}, 4);
  EXPECT_EQ(r.output, "firs");
  EXPECT_TRUE(r.cut);
  EXPECT_EQ(r.run.exitCode, 1);
}

}  // namespace
