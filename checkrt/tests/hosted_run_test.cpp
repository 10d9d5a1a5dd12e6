// A run hosted inside this test program: the endings come back, the report
// stays in memory, the files are the host's, and nothing of one run reaches
// the next or the host.

#include "checkrt/hosted_run.h"

#include <gtest/gtest.h>

#include "checkrt/arguments.h"
#if !defined(_WIN32)
#include <signal.h>
#endif

#include <cerrno>
#include <cfenv>
#include <filesystem>
#include <string>

#include "checkrt/console_report.h"
#include "checkrt/endings.h"
#include "checkrt/extended.h"
#include "checkrt/io_status.h"
#include "checkrt/text_reader.h"
#include "exit_sequence.h"
#include "platform/platform.h"
#include "test_files.h"
#include "trap_table.h"

namespace {

using namespace checkrt;

struct Result {
  HostedRun run;
  std::string output;
};

// Keeps at most `limit` bytes of the run's output.
struct Kept {
  std::string bytes;
  std::size_t limit;
};

void keep(void* context, const char* bytes, std::size_t size) {
  Kept& kept = *static_cast<Kept*>(context);
  const std::size_t room = kept.limit - kept.bytes.size();
  kept.bytes.append(bytes, size < room ? size : room);
}

Result runOn(MainRoutine routine, std::vector<HostedInput> files = {}, std::size_t limit = 4096) {
  Kept kept{{}, limit};
  char name[] = "checker";
  char task[] = "task";
  char answer[] = "answer";
  char* argv[] = {name, task, answer, nullptr};
  const HostedRun run =
      runHosted(routine, 3, argv, files.data(), files.size(), HostedOutput{keep, &kept});
  return {run, kept.bytes};
}

HostedInput bytesNamed(const char* name, std::string_view bytes) {
  HostedInput input;
  input.name = name;
  input.bytes = bytes.data();
  input.size = bytes.size();
  return input;
}

HostedInput pathNamed(const char* name, const char* path) {
  HostedInput input;
  input.name = name;
  input.path = path;
  return input;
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

// Echoes the first number of its answer file.
void echoNumber() {
  TextReader reader;
  open(reader, argText(2));
  const std::int32_t n = readInteger(reader);
  ioCheck();
  writeInteger(n);
  endLine();
}

std::string reportHead(int number) {
  return "Runtime error " + std::to_string(number) + " at 0x";
}

TEST(HostedRun, EndingsReturnWithTheOutputAndTheCode) {
  for (int round = 0; round < 2; ++round) {
    const Result r = runOn(twoLinesThenHalt);
    EXPECT_TRUE(r.run.ran);
    EXPECT_EQ(r.run.exitCode, 1);
    EXPECT_EQ(r.run.errorNumber, 0);
    EXPECT_EQ(r.output, "first\r\nchecker\r\n");
    EXPECT_EQ(r.run.reportStart, r.output.size());
  }
  // The run's name was its own: the host's program is named by its executable.
  EXPECT_NE(argText(0).view(), "checker");
}

TEST(HostedRun, ReadsAFileTheHostHoldsByItsName) {
  for (int round = 0; round < 2; ++round) {
    const Result r = runOn(echoNumber, {bytesNamed("answer", "\n\n  42 rest\n")});
    EXPECT_EQ(r.run.exitCode, 0);
    EXPECT_EQ(r.output, "42\r\n");
    EXPECT_EQ(r.run.lastNumber.line, 3u);
  }
}

// The report follows the lines written before it, and the run says where it
// begins; the number that failed is named by its line and token.
TEST(HostedRun, RunTimeErrorReportStaysInMemory) {
  const Result r = runOn(
      [] {
        line("first");
        echoNumber();
      },
      {bytesNamed("answer", "\r\n\r x7")});
  EXPECT_EQ(r.run.exitCode, ioBadNumber);
  EXPECT_EQ(r.run.errorNumber, ioBadNumber);
  EXPECT_EQ(r.run.reportStart, 7u);
  EXPECT_EQ(r.output.substr(0, 7), "first\r\n");
  EXPECT_EQ(r.output.find(reportHead(ioBadNumber)), 7u) << r.output;
  EXPECT_TRUE(r.output.ends_with("\r\n\r\n")) << r.output;
  EXPECT_EQ(r.run.lastNumber.line, 3u);
  EXPECT_TRUE(r.run.lastNumber.textKept);
  EXPECT_EQ(r.run.lastNumber.text.view(), "x7");
}

// A processor whose signal context this library cannot read gives a trap no
// location, frame or stack pointer: the run still reports the error, at 0.
TEST(HostedRun, TrapOfUnknownLocationIsStillReported) {
  const Result r = runOn([] {
    line("first");
    trapContinuation(platform::TrapKind::accessViolation, nullptr, nullptr,
                     reinterpret_cast<const void*>(UINTPTR_MAX));
  });
  EXPECT_EQ(r.run.exitCode, 216);
  EXPECT_EQ(r.run.errorNumber, 216);
  EXPECT_EQ(r.run.reportStart, 7u);
  EXPECT_EQ(r.output, "first\r\nRuntime error 216 at 0x00000000\r\n  0x00000000\r\n\r\n");
}

// A path longer than a checker's own argument can be: the host's name for it
// is what the checker opens.
TEST(HostedRun, OpensTheHostsPathByItsName) {
  TemporaryFolder folder;
  std::string deep = folder.path();
  while (deep.size() < 300) deep += "/deeper-folder-of-the-test";
  std::filesystem::create_directories(deep);
  const std::string path = deep + "/answer";
  writeFileBytes(path, "17\n");
  const Result r = runOn(echoNumber, {pathNamed("answer", path.c_str())});
  EXPECT_EQ(r.run.exitCode, 0);
  EXPECT_EQ(r.output, "17\r\n");
  // A file that is not there is the checker's own run-time error, as a
  // process of it would meet it.
  const Result missing = runOn(echoNumber, {pathNamed("answer", "/nonexistent-folder/answer")});
  EXPECT_EQ(missing.run.exitCode, 3);
  EXPECT_EQ(missing.output.rfind(reportHead(3), 0), 0u) << missing.output;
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
  for (int round = 0; round < 3; ++round) {
    // The routine opens the host's file and a file by its own path, and fails.
    const Result r = runOn(
        [] {
          static TextReader reader;  // left open by the ending, as a checker's may be
          static TextReader other;
          open(other, makeShortText(path));
          open(reader, argText(2));
          readInteger(reader);
          readInteger(reader);
          ioCheck();
        },
        {pathNamed("answer", path.c_str())});
    EXPECT_EQ(r.run.exitCode, ioBadNumber);
  }
  EXPECT_EQ(openDescriptors(), before);
}

std::uint16_t statusAtStart;

void haltWithAFailedReadPending() {
  statusAtStart = IoStatus;
  TextReader reader;
  open(reader, argText(2));
  readInteger(reader);
  halt(1);
}

void runErrorWithAFailedOpenPending() {
  statusAtStart = IoStatus;
  TextReader reader;
  open(reader, makeShortText("/nonexistent-folder/answer"));
  RunError(errorRangeCheck);
}

// The host's pending code is its own: the run begins without it, and the host
// gets it back whatever the run left pending. The report of an error raised
// while a code is pending is not written, as in a process of the checker.
TEST(HostedRun, TheHostsIoStatusComesBackAsItWas) {
  struct Case {
    MainRoutine routine;
    std::uint16_t exitCode;
    std::uint16_t errorNumber;
  };
  const Case cases[] = {{haltWithAFailedReadPending, 1, 0},
                        {runErrorWithAFailedOpenPending, errorRangeCheck, errorRangeCheck}};
  for (const Case& c : cases) {
    for (const std::uint16_t host : {std::uint16_t{0}, std::uint16_t{ioNotOpen}}) {
      IoStatus = host;
      statusAtStart = 1;
      const Result r = runOn(c.routine, {bytesNamed("answer", "x")});
      EXPECT_EQ(IoStatus, host);
      EXPECT_EQ(statusAtStart, 0);
      EXPECT_EQ(r.run.exitCode, c.exitCode);
      EXPECT_EQ(r.run.errorNumber, c.errorNumber);
      EXPECT_EQ(r.output, "");
      EXPECT_EQ(r.run.reportStart, 0u);
    }
  }
  IoStatus = 0;
}

// Every byte counts as written, whatever the host keeps of them.
TEST(HostedRun, OutputTheHostDoesNotKeepStillCountsAsWritten) {
  const Result r = runOn(twoLinesThenHalt, {}, 4);
  EXPECT_EQ(r.output, "firs");
  EXPECT_EQ(r.run.exitCode, 1);
}

#if !defined(_WIN32)
void overflowReal() {
  line("before");
  const Extended huge = extendedFromBits(0x7FFE, 0x8000000000000000);
  const Extended product = mul(huge, huge);
  writeInteger(static_cast<std::int32_t>(significandBits(product) & 1));
}

// What the host had before a run that ends by a trap: its floating-point
// environment, its signal actions, mask and alternate stack, and errno.
struct HostState {
  std::fenv_t environment;
  struct sigaction segv;
  struct sigaction pipe;
  sigset_t mask;
  stack_t stack;
  int error;
};

HostState hostState() {
  HostState state{};
  std::fegetenv(&state.environment);
  ::sigaction(SIGSEGV, nullptr, &state.segv);
  ::sigaction(SIGPIPE, nullptr, &state.pipe);
  ::sigprocmask(SIG_BLOCK, nullptr, &state.mask);
  ::sigaltstack(nullptr, &state.stack);
  state.error = errno;
  return state;
}

void hostHandler(int) {}

TEST(HostedRun, TrapBecomesRunTimeErrorAndTheHostComesBackAsItWas) {
#if CHECKERS_SANITIZE
  GTEST_SKIP() << "the sanitizer runtime takes the trap signals of the test process";
#endif
  // A host of its own kind: rounding upward, a handler of its own for SIGSEGV,
  // SIGUSR1 blocked, no alternate stack, errno set.
  std::fenv_t original;
  std::fegetenv(&original);
  std::fesetround(FE_UPWARD);
  struct sigaction own = {};
  own.sa_handler = hostHandler;
  struct sigaction previous = {};
  ::sigaction(SIGSEGV, &own, &previous);
  sigset_t usr1;
  sigemptyset(&usr1);
  sigaddset(&usr1, SIGUSR1);
  ::sigprocmask(SIG_BLOCK, &usr1, nullptr);
  errno = 1234;
  const HostState before = hostState();
  const std::uint16_t hostWord = platform::floatingPointControlWord();
  for (int round = 0; round < 2; ++round) {
    const Result r = runOn(overflowReal);
    EXPECT_EQ(r.run.exitCode, errorFloatOverflow);
    EXPECT_EQ(r.output.rfind("before\r\n" + reportHead(205), 0), 0u) << r.output;
    EXPECT_EQ(platform::floatingPointControlWord(), hostWord);
    const HostState after = hostState();
    EXPECT_EQ(after.error, 1234);
    EXPECT_EQ(std::fegetround(), FE_UPWARD);
    EXPECT_EQ(after.segv.sa_handler, hostHandler);
    EXPECT_EQ(after.pipe.sa_handler, before.pipe.sa_handler);
    EXPECT_EQ(sigismember(&after.mask, SIGUSR1), 1);
    EXPECT_EQ(sigismember(&after.mask, SIGSEGV), sigismember(&before.mask, SIGSEGV));
    EXPECT_EQ(after.stack.ss_flags & SS_DISABLE, before.stack.ss_flags & SS_DISABLE);
    EXPECT_EQ(after.stack.ss_sp, before.stack.ss_sp);
  }
  ::sigprocmask(SIG_UNBLOCK, &usr1, nullptr);
  ::sigaction(SIGSEGV, &previous, nullptr);
  std::fesetenv(&original);
}
#endif

}  // namespace
