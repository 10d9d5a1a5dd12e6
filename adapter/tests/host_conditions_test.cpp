// The adapter under the conditions grading hosts hand over: an ignored
// SIGCHLD, a blocked signal mask, small limits, a seccomp filter that refuses
// to start processes, a bad TMPDIR, a closed standard input, a kill in the
// middle of a check. Each gives the answer's verdict or a judge error that
// names the host's fault, and nothing of a check outlives the adapter. Run as
// root, the adapter is started as an unprivileged user, as hosts run it.

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

#include "fixtures.h"
#include "judge_drill.h"
#include "judge_tour.h"
#include "run_program.h"

namespace {

enum class Host {
  ignoredChildSignal,
  blockedTraps,
  smallFileSize,
  smallAddressSpace,
  noFreeDescriptor,
  fewDescriptors,
  oneProcess,
  noProcessStarts,
  missingTmpdir,
  fileAsTmpdir,
  inputClosed,
  inputWriteOnly,
  inputUnconnectedSocket,
  smallDataSize,
  smallStack,
  tinyAddressSpace,
  noSignalCalls,
  noAlternateStack,
  noFcntl,
  stackOf14kB,
  stackOf15kB,
  dataSizeLimit,  // of dataSizeLimitBytes
};

rlim_t dataSizeLimitBytes = 0;

struct HostRun {
  int exitCode = -1;
  int signal = 0;
  std::string out;
  std::string err;
};

constexpr uid_t nobody = 65534;

std::string readAll(int fd) {
  std::string bytes;
  char buffer[4096];
  for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, got);
  ::close(fd);
  return bytes;
}

void setLimit(int resource, rlim_t value) {
  const rlimit limit{value, value};
  ::setrlimit(resource, &limit);
}

// In the child, before exec: the host's condition, then the unprivileged user
// when the tests run as root, then limits that would stand in its way.
void applyHost(Host host) {
  if (host == Host::ignoredChildSignal) ::signal(SIGCHLD, SIG_IGN);
  if (host == Host::blockedTraps) {
    sigset_t traps;
    sigemptyset(&traps);
    sigaddset(&traps, SIGFPE);
    sigaddset(&traps, SIGSEGV);
    ::sigprocmask(SIG_BLOCK, &traps, nullptr);
  }
  if (host == Host::inputClosed) ::close(0);
  if (host == Host::inputWriteOnly) ::dup2(::open("/dev/null", O_WRONLY), 0);
  if (host == Host::inputUnconnectedSocket) ::dup2(::socket(AF_UNIX, SOCK_STREAM, 0), 0);
  if (host == Host::missingTmpdir) ::setenv("TMPDIR", "/nonexistent/tmp", 1);
  if (host == Host::fileAsTmpdir) ::setenv("TMPDIR", "/dev/null", 1);
#if defined(CHECKERS_SANITIZE)
  // The leak checker's own thread is no part of the adapter.
  ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
#endif
  if (::geteuid() == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) {
      ::_exit(126);
    }
  }
  if (host == Host::smallFileSize) setLimit(RLIMIT_FSIZE, 16);
  if (host == Host::smallAddressSpace) setLimit(RLIMIT_AS, rlim_t{32} << 20);
  if (host == Host::noFreeDescriptor) setLimit(RLIMIT_NOFILE, 3);
  if (host == Host::fewDescriptors) setLimit(RLIMIT_NOFILE, 5);
  if (host == Host::oneProcess) setLimit(RLIMIT_NPROC, 1);
  // Near what the bare checker needs: its own data and heap, a stack well
  // above the kernel's random shift of the stack's start, its mappings.
  if (host == Host::smallDataSize) setLimit(RLIMIT_DATA, rlim_t{512} << 10);
  if (host == Host::smallStack) setLimit(RLIMIT_STACK, rlim_t{32} << 10);
  if (host == Host::dataSizeLimit) setLimit(RLIMIT_DATA, dataSizeLimitBytes);
  if (host == Host::stackOf14kB) setLimit(RLIMIT_STACK, rlim_t{14} << 10);
  if (host == Host::stackOf15kB) setLimit(RLIMIT_STACK, rlim_t{15} << 10);
  if (host == Host::tinyAddressSpace) setLimit(RLIMIT_AS, rlim_t{4} << 20);
}

// Starts the program in a process group of its own, standard input `input`,
// standard output and error on pipes (a file-size limit does not bind them).
pid_t start(const std::vector<std::string>& command, const std::string& input, Host* host,
            int outputs[2]) {
  int out[2];
  int err[2];
  if (::pipe(out) != 0 || ::pipe(err) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::setpgid(0, 0);
    ::dup2(::open(input.c_str(), O_RDONLY), 0);
    ::dup2(out[1], 1);
    ::dup2(err[1], 2);
    for (const int fd : {out[0], out[1], err[0], err[1]}) ::close(fd);
    if (host != nullptr) applyHost(*host);
    std::vector<char*> argv;
    for (const auto& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  ::close(err[1]);
  outputs[0] = out[0];
  outputs[1] = err[0];
  return pid;
}

HostRun finish(pid_t pid, int outputs[2]) {
  HostRun run;
  run.out = readAll(outputs[0]);
  run.err = readAll(outputs[1]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  return run;
}

// A workspace the unprivileged user can read and write feedback into.
void openToEveryone(const Workspace& w) {
  ::chmod(w.folder.c_str(), 0777);
  ::chmod(w.task.c_str(), 0644);
  ::chmod(w.answer.c_str(), 0644);
}

HostRun kattisUnder(Host host, const Workspace& w) {
  openToEveryone(w);
  std::vector<std::string> command = {adapterPath("tourcheck", "kattis"), w.task, "/nonexistent",
                                      w.folder};
  if (host == Host::noProcessStarts) command.insert(command.begin(), SECCOMP_LAUNCHER);
  if (host == Host::noSignalCalls) {
    command.insert(command.begin(), {SECCOMP_LAUNCHER, "--no-signal-calls"});
  }
  if (host == Host::noAlternateStack) {
    command.insert(command.begin(), {SECCOMP_LAUNCHER, "--refuse", "sigaltstack"});
  }
  if (host == Host::noFcntl)
    command.insert(command.begin(), {SECCOMP_LAUNCHER, "--refuse", "fcntl"});
  int outputs[2];
  const pid_t pid = start(command, w.answer, &host, outputs);
  return finish(pid, outputs);
}

struct HostCase {
  const char* name;
  Host host;
  std::string answer;
  int exitCode;      // Kattis: 42, 43 or 1 for a judge error
  const char* text;  // in the jury's message or on standard error
};

void PrintTo(const HostCase& c, std::ostream* os) {
  *os << c.name;
}

const std::string accepted = "12\n1 2 3 1\n";
const std::string malformed = "12\n1 2.0 3 1\n";

class HostConditions : public testing::TestWithParam<HostCase> {};

// A program that names a dynamic loader (a one-file form built without
// -static) opens its libraries before its first step.
bool dynamicallyLinked(const std::string& program) {
  return readFileBytes(program).find("/ld-linux") != std::string::npos;
}

// The seccomp launcher's filter knows the system calls of x86-64 programs
// only: it would kill a 32-bit x86 program at its first call.
bool x86_64Program(const std::string& program) {
  const std::string header = readFileBytes(program).substr(0, 20);
  constexpr unsigned char elfMachineX86_64 = 62;
  return header.size() == 20 && header.starts_with("\177ELF") &&
         static_cast<unsigned char>(header[18]) == elfMachineX86_64 && header[19] == 0;
}

TEST_P(HostConditions, GiveTheVerdictOrANamedJudgeError) {
  if (adaptersOfAnotherBuild()) GTEST_SKIP() << "the host's conditions are this machine's";
  const HostCase& c = GetParam();
#if defined(CHECKERS_SANITIZE)
  if (c.host == Host::smallAddressSpace || c.host == Host::tinyAddressSpace ||
      c.host == Host::smallDataSize || c.host == Host::smallStack) {
    GTEST_SKIP() << "the sanitizers' shadow memory and stacks";
  }
  if (c.host == Host::noSignalCalls || c.host == Host::noAlternateStack) {
    GTEST_SKIP() << "the sanitizers' own signal handlers";
  }
  if (c.host == Host::noFreeDescriptor) GTEST_SKIP() << "the sanitizers need descriptors to start";
#endif
  if (dynamicallyLinked(adapterPath("tourcheck", "kattis"))) {
    if (c.host == Host::noFreeDescriptor) {
      GTEST_SKIP() << "a dynamically linked adapter needs descriptors for its libraries";
    }
    if (c.host == Host::tinyAddressSpace || c.host == Host::smallDataSize) {
      GTEST_SKIP() << "a dynamically linked adapter maps its libraries";
    }
  }
  if ((c.host == Host::noProcessStarts || c.host == Host::noSignalCalls ||
       c.host == Host::noAlternateStack || c.host == Host::noFcntl) &&
      !x86_64Program(adapterPath("tourcheck", "kattis"))) {
    GTEST_SKIP() << "the seccomp filter is for x86-64 programs";
  }
  const Workspace w(tourTask, c.answer);
  const HostRun run = kattisUnder(c.host, w);
  EXPECT_EQ(run.signal, 0);
  EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
  const std::string jury = fileExists(w.folder + "/judgemessage.txt")
                               ? readFileBytes(w.folder + "/judgemessage.txt")
                               : "";
  EXPECT_NE((jury + run.err).find(c.text), std::string::npos) << jury << run.err;
  EXPECT_EQ((jury + run.err).find("signal"), std::string::npos) << jury << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Kattis, HostConditions,
    testing::Values(
        HostCase{"ignored SIGCHLD", Host::ignoredChildSignal, accepted, 42, "Korras"},
        HostCase{"ignored SIGCHLD, a second run", Host::ignoredChildSignal, malformed, 43,
                 "so the answer caused this error"},
        // The trap of 1e5000 is the answer's run-time error 205, however the
        // mask stands.
        HostCase{"SIGFPE and SIGSEGV blocked", Host::blockedTraps, "1e5000\n1 2 3 1\n", 43,
                 "Runtime error 205"},
        HostCase{"file-size limit of 16 bytes", Host::smallFileSize, accepted, 1,
                 "the file-size limit is 16 bytes"},
        HostCase{"address-space limit of 32 MB", Host::smallAddressSpace, accepted, 42, "Korras"},
        HostCase{"no descriptor free", Host::noFreeDescriptor, accepted, 1, "open files"},
        HostCase{"five descriptors", Host::fewDescriptors, malformed, 43,
                 "so the answer caused this error"},
        HostCase{"one process", Host::oneProcess, malformed, 43, "so the answer caused this error"},
        HostCase{"processes and memory files refused", Host::noProcessStarts, accepted, 42,
                 "Korras"},
        HostCase{"processes and memory files refused, a second run", Host::noProcessStarts,
                 malformed, 43, "so the answer caused this error"},
        HostCase{"TMPDIR missing", Host::missingTmpdir, malformed, 43, "so the answer caused"},
        HostCase{"TMPDIR a device", Host::fileAsTmpdir, malformed, 43, "so the answer caused"},
        HostCase{"standard input closed", Host::inputClosed, accepted, 1,
                 "standard input (the team output) is closed"},
        HostCase{"standard input write-only", Host::inputWriteOnly, accepted, 1,
                 "standard input (the team output) is open for writing only"},
        HostCase{"empty team output", Host::ignoredChildSignal, "", 43, "Runtime error 106"},
        HostCase{"team output an unconnected socket", Host::inputUnconnectedSocket, accepted, 1,
                 "reading the team output (standard input) failed: run-time error"},
        HostCase{"data-size limit of 512 kB", Host::smallDataSize, accepted, 42, "Korras"},
        HostCase{"stack limit of 32 kB", Host::smallStack, accepted, 42, "Korras"},
        HostCase{"address-space limit of 4 MB", Host::tinyAddressSpace, accepted, 42, "Korras"},
        // A check needs memory for what it keeps, not for the answer's length.
        HostCase{"a 32 MiB answer under an address-space limit of 4 MB", Host::tinyAddressSpace,
                 "12\n1 2 3 1" + std::string(std::size_t{32} << 20, ' ') + "\n", 42, "Korras"},
        HostCase{"signal calls refused", Host::noSignalCalls, "1e5000\n1 2 3 1\n", 1,
                 "cannot install its trap handler"},
        // Without an alternate stack only a stack overflow goes unreported.
        HostCase{"sigaltstack refused", Host::noAlternateStack, accepted, 42, "Korras"},
        HostCase{"sigaltstack refused, a trap", Host::noAlternateStack, "1e5000\n1 2 3 1\n", 43,
                 "Runtime error 205"},
        // A refused fcntl says nothing of the descriptors: they are open.
        HostCase{"fcntl refused", Host::noFcntl, accepted, 42, "Korras"},
        HostCase{"fcntl refused, a malformed answer", Host::noFcntl, malformed, 43,
                 "so the answer caused this error"}));

// The protocols that name the answer file by its path, as each is called.
struct PathProtocol {
  const char* name;
  int judgeErrorCode;
  std::vector<std::string> (*arguments)(const Workspace& w, const std::string& answer);
};
const PathProtocol pathProtocols[] = {
    {"cms", 1,
     [](const Workspace& w, const std::string& answer) {
       return std::vector<std::string>{w.task, w.jury, answer};
     }},
    {"testlib", 3,
     [](const Workspace& w, const std::string& answer) {
       return std::vector<std::string>{w.task, answer, w.jury};
     }},
    {"ejudge", 6,
     [](const Workspace& w, const std::string& answer) {
       return std::vector<std::string>{w.task, answer, w.jury};
     }},
};

HostRun pathCall(const PathProtocol& protocol, const std::string& checker, const Workspace& w,
                 const std::string& answer, Host host,
                 const std::vector<std::string>& launcher = {}) {
  openToEveryone(w);
  std::vector<std::string> command = protocol.arguments(w, answer);
  command.insert(command.begin(), adapterPath(checker, protocol.name));
  command.insert(command.begin(), launcher.begin(), launcher.end());
  int outputs[2];
  const pid_t pid = start(command, "/dev/null", &host, outputs);
  return finish(pid, outputs);
}

// A path of 4,096 bytes or more, which the system refuses whole, names an
// existing answer all the same: its verdict, never "not found".
TEST(HostPaths, AnAnswerAtAPathTooLongForTheSystemIsJudged) {
  if (adaptersOfAnotherBuild()) GTEST_SKIP() << "the host's conditions are this machine's";
  const Workspace w(tourTask, accepted);
  ASSERT_EQ(::mkdir((w.folder + "/a").c_str(), 0755), 0);
  std::string path = w.folder + "/";
  while (path.size() < 5000) path += "a/../";
  for (const PathProtocol& protocol : pathProtocols) {
    SCOPED_TRACE(protocol.name);
    const HostRun run =
        pathCall(protocol, "tourcheck", w, path + "answer", Host::ignoredChildSignal);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("accepted"), std::string::npos) << run.err;
    // A missing one is missing, in the system's words.
    const HostRun missing =
        pathCall(protocol, "tourcheck", w, path + "absent", Host::ignoredChildSignal);
    EXPECT_NE(missing.err.find(protocol.name == std::string("testlib") ? "Output file not found"
                                                                       : "file not found"),
              std::string::npos)
        << missing.err;
    EXPECT_EQ(missing.err.find("255"), std::string::npos) << missing.err;
  }
}

// Standard input, closed by the host, named as the answer file: the host's
// fault, never an empty answer.
TEST(HostPaths, ClosedStandardInputNamedAsTheAnswerIsAJudgeError) {
  if (adaptersOfAnotherBuild()) GTEST_SKIP() << "the host's conditions are this machine's";
  const Workspace w(tourTask, accepted);
  for (const PathProtocol& protocol : pathProtocols) {
    for (const char* checker : {"tourcheck", "drillcheck"}) {
      for (const char* name : {"/dev/stdin", "/proc/self/fd/0"}) {
        SCOPED_TRACE(std::string(protocol.name) + " " + checker + " " + name);
        const HostRun run = pathCall(protocol, checker, w, name, Host::inputClosed);
        EXPECT_EQ(run.exitCode, protocol.judgeErrorCode) << run.err;
        EXPECT_NE(run.err.find("is standard input, which the host closed"), std::string::npos)
            << run.err;
      }
    }
  }
}

// A call the host refuses that a check can do without leaves the verdict,
// and the adapter's messages, as they are.
TEST(HostPaths, ARefusedCallThatACheckCanDoWithoutLeavesTheVerdict) {
  if (adaptersOfAnotherBuild()) GTEST_SKIP() << "the host's conditions are this machine's";
#if defined(CHECKERS_SANITIZE)
  GTEST_SKIP() << "the sanitizers' own signal handlers and descriptors";
#endif
  if (!x86_64Program(adapterPath("tourcheck", "cms"))) {
    GTEST_SKIP() << "the seccomp filter is for x86-64 programs";
  }
  const Workspace w(tourTask, accepted);
  for (const PathProtocol& protocol : pathProtocols) {
    for (const char* call : {"fcntl", "sigaltstack"}) {
      SCOPED_TRACE(std::string(protocol.name) + " without " + call);
      const HostRun run = pathCall(protocol, "tourcheck", w, w.answer, Host::ignoredChildSignal,
                                   {SECCOMP_LAUNCHER, "--refuse", call});
      EXPECT_EQ(run.exitCode, 0) << run.err;
      EXPECT_NE(run.err.find("accepted"), std::string::npos) << run.err;
    }
  }
  // The bare checker, whose standard output would otherwise count as closed.
  const std::string bare = std::string(ADAPTER_DIR) + "/../tourcheck/tourcheck";
  int outputs[2];
  const pid_t pid = start({SECCOMP_LAUNCHER, "--refuse", "fcntl", bare, w.task, w.answer},
                          "/dev/null", nullptr, outputs);
  const HostRun run = finish(pid, outputs);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "Korras:  1.200000000000000E+001\r\n");
}

// A verdict is recorded before its line is written; a stack overflow while
// the line's number is formatted leaves the record with a verdict and the
// output with the report alone: the overflow's judge error, as anywhere else.
TEST(SmallStack, AnOverflowInTheVerdictLineIsTheOverflow) {
  const std::string report =
      "Runtime error 202 at 0x00423F9E\r\n  0x00423F9E\r\n  0x004214C1\r\n\r\n";
  checker_run::CheckerRun run;
  run.exitCode = run.errorNumber = 202;
  run.output = report;
  tourcheck::TourFindings tour;
  tour.stage = tourcheck::TourStage::verdict;
  tour.verdict = tourcheck::TourVerdict::accepted;
  drillcheck::DrillFindings drill;
  drill.verdict = drillcheck::DrillVerdict::holeNotAJoint;
  const adapter::AnswerName answer{"the answer"};
  checker_run::CheckerRun tourRun = run;
  tourRun.record = tour;
  checker_run::CheckerRun drillRun = run;
  drillRun.record = drill;
  for (const adapter::Judgement& j :
       {adapter::judgeTourRun(tourRun, answer), adapter::judgeDrillRun(drillRun, answer)}) {
    EXPECT_EQ(j.verdict, adapter::Verdict::judgeError);
    EXPECT_NE(j.message.find("run-time error 202 (stack overflow)"), std::string::npos)
        << j.message;
  }
}

// Near the smallest stack the adapter starts on, the overflow strikes
// wherever the kernel's random shift of the stack puts it: every run gives
// the verdict or a judge error that names the stack (or dies in the C
// library's start-up, before the adapter's first step).
TEST(SmallStack, EveryRunNamesTheStack) {
  if (adaptersOfAnotherBuild()) GTEST_SKIP() << "the host's conditions are this machine's";
#if defined(CHECKERS_SANITIZE)
  GTEST_SKIP() << "the sanitizers' own stacks";
#endif
  const Workspace w(tourTask, accepted);
  openToEveryone(w);
  const std::string program = adapterPath("tourcheck", "kattis");
  int overflows = 0;
  for (int run = 0; run < 400; ++run) {
    Host host = run % 2 == 0 ? Host::stackOf14kB : Host::stackOf15kB;
    int outputs[2];
    const pid_t pid = start({program, w.task, "/nonexistent", w.folder}, w.answer, &host, outputs);
    const HostRun r = finish(pid, outputs);
    const std::string jury = fileExists(w.folder + "/judgemessage.txt")
                                 ? readFileBytes(w.folder + "/judgemessage.txt")
                                 : "";
    ::unlink((w.folder + "/judgemessage.txt").c_str());
    ::unlink((w.folder + "/teammessage.txt").c_str());
    if (r.exitCode == 42 || r.signal == SIGSEGV) continue;
    ++overflows;
    ASSERT_EQ(r.exitCode, 1) << jury << r.err;
    ASSERT_TRUE(jury.empty() || jury.find("202 (stack overflow)") != std::string::npos) << jury;
  }
  RecordProperty("judgeErrors", overflows);
}

// Win32 adapters (their one-file form, under wine): an answer path longer
// than MAX_PATH, in the plain form or already in the long form \\?\, is
// opened in the long form once. Wine shows the Linux root as drive Z:.
TEST(Win32Paths, APathLongerThanMaxPathIsOpenedInEitherForm) {
  if (environmentText("CHECKERS_ADAPTER_SUFFIX") != ".exe") {
    GTEST_SKIP() << "the Win32 adapters' paths";
  }
  const Workspace w(tourTask, accepted);
  std::string folder = w.folder;
  for (int i = 0; i < 5; ++i) {
    folder += "/" + std::string(60, static_cast<char>('a' + i));
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
  }
  writeFileBytes(folder + "/answer", accepted);
  std::string windowsPath = "Z:" + folder + "/answer";
  for (char& byte : windowsPath) {
    if (byte == '/') byte = '\\';
  }
  ASSERT_GT(windowsPath.size(), 260u);
  for (const std::string& path : {windowsPath, "\\\\?\\" + windowsPath}) {
    SCOPED_TRACE(path);
    const AdapterRun run = runAdapter(adapterPath("tourcheck", "testlib"), {w.task, path, w.jury});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("accepted"), std::string::npos) << run.err;
  }
}

// Whether each of five runs of the command ends with `exitCode` under a
// data-size limit of `kB`.
bool endsWithin(const std::vector<std::string>& command, const std::string& input, int exitCode,
                rlim_t kB) {
  dataSizeLimitBytes = kB << 10;
  for (int run = 0; run < 5; ++run) {
    Host host = Host::dataSizeLimit;
    int outputs[2];
    const pid_t pid = start(command, input, &host, outputs);
    if (finish(pid, outputs).exitCode != exitCode) return false;
  }
  return true;
}

// What an adapter needs of the data-size limit beyond the bare checker is
// three pages at most: the block of static storage that keeps a report where
// the heap is refused, and the hosted run's and the C++ library's own data,
// which the bare checker does not link (the one-file form links a little
// more of the library than the binary). Above that it starts where the bare
// checker does, never dying in the C library's start-up where the checker
// would answer.
TEST(HostLimits, AnAdapterNeedsAtMostThreePagesOfDataMoreThanTheBareChecker) {
  if (adaptersOfAnotherBuild()) GTEST_SKIP() << "the host's conditions are this machine's";
#if defined(CHECKERS_SANITIZE)
  GTEST_SKIP() << "the sanitizers' shadow memory";
#endif
  if (dynamicallyLinked(adapterPath("tourcheck", "kattis"))) {
    GTEST_SKIP() << "a dynamically linked adapter maps its libraries";
  }
  const Workspace w(tourTask, accepted);
  openToEveryone(w);
  const std::string bare = std::string(ADAPTER_DIR) + "/../tourcheck/tourcheck";
  rlim_t need = 64;
  while (need < 4096 && !endsWithin({bare, w.task, w.answer}, "/dev/null", 0, need)) need += 4;
  ASSERT_LT(need, 4096u) << "the bare checker answers under no limit tried";
  EXPECT_TRUE(endsWithin({adapterPath("tourcheck", "kattis"), w.task, "/nonexistent", w.folder},
                         w.answer, 42, need + 12))
      << "the bare checker needs " << need << " kB";
}

// The filter is real: under it no process can be started.
TEST(HostConditions, TheFilterRefusesToStartAProcess) {
  if (adaptersOfAnotherBuild()) GTEST_SKIP() << "the host's conditions are this machine's";
  int outputs[2];
  const pid_t pid = start({SECCOMP_LAUNCHER, "/bin/sh", "-c", "/bin/true && echo started"},
                          "/dev/null", nullptr, outputs);
  const std::string out = readAll(outputs[0]);
  readAll(outputs[1]);
  ::waitpid(pid, nullptr, 0);
  EXPECT_EQ(out.find("started"), std::string::npos);
}

// Killed while the check waits on its task file, the adapter takes the whole
// check with it: no process of its group is left, none holds the FIFO open.
TEST(HostConditions, AKilledAdapterLeavesNothingRunning) {
  if (adaptersOfAnotherBuild()) GTEST_SKIP() << "the host's conditions are this machine's";
  for (const int signal : {SIGTERM, SIGKILL}) {
    const Workspace w(noTaskFile, accepted);
    ASSERT_EQ(::mkfifo(w.task.c_str(), 0666), 0);
    int outputs[2];
    const pid_t pid = start({adapterPath("tourcheck", "kattis"), w.task, "/nonexistent", w.folder},
                            w.answer, nullptr, outputs);
    if (!waitsForFifoWriter(pid)) {
      ::kill(pid, SIGKILL);
      finish(pid, outputs);
      GTEST_SKIP() << "the wait in open cannot be seen in /proc here";
    }
    ::kill(pid, signal);
    const HostRun run = finish(pid, outputs);
    EXPECT_EQ(run.signal, signal);
    EXPECT_EQ(::kill(-pid, 0), -1);
    EXPECT_EQ(errno, ESRCH) << "a process of the check is left";
    EXPECT_EQ(::open(w.task.c_str(), O_WRONLY | O_NONBLOCK), -1);
    EXPECT_EQ(errno, ENXIO) << "the task file is still open for reading";
  }
}

}  // namespace
