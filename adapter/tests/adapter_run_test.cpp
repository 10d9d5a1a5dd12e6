// The runner starts a launched adapter again only when wine lost its start:
// every other failure is the adapter's and must reach the test.

#include "adapter_run.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

struct LaunchCase {
  const char* name;
  const char* launcher;  // the launcher's file name
  const char* script;    // what a start does; $n is its number, from 1
  int exitCode;
  int signal;
  int starts;
};

void PrintTo(const LaunchCase& c, std::ostream* os) {
  *os << c.name;
}

class LaunchedRun : public testing::TestWithParam<LaunchCase> {};

TEST_P(LaunchedRun, IsMadeAgainOnlyWhenWineLostTheStart) {
  const LaunchCase& c = GetParam();
  const TemporaryFolder folder;
  const std::string launcher = folder.file(c.launcher);
  writeFileBytes(launcher, "#!/bin/sh\necho >>\"$0.starts\"\nn=$(wc -l <\"$0.starts\")\n" +
                               std::string(c.script) + "\n");
  ASSERT_EQ(::chmod(launcher.c_str(), 0755), 0);
  const AdapterRun run = runLaunched({launcher, "adapter.exe", "task"}, "");
  EXPECT_EQ(run.exitCode, c.exitCode);
  EXPECT_EQ(run.signal, c.signal);
  EXPECT_EQ(readFileBytes(launcher + ".starts"), std::string(c.starts, '\n'));
}

INSTANTIATE_TEST_SUITE_P(
    Runner, LaunchedRun,
    testing::Values(
        LaunchCase{"lost once", "wine-run", "[ $n = 1 ] && exit 1; echo ok >&2; exit 42", 42, 0, 2},
        // Lost twice is reported, not hidden.
        LaunchCase{"lost every time", "wine-run", "exit 1", 1, 0, 2},
        LaunchCase{"exit 1 with a message", "wine-run", "echo judge error >&2; exit 1", 1, 0, 1},
        LaunchCase{"exit 1 with a byte on standard output", "wine-run", "printf x; exit 1", 1, 0,
                   1},
        LaunchCase{"another code, no output", "wine-run", "exit 3", 3, 0, 1},
        LaunchCase{"killed, no output", "wine-run", "kill -9 $$", -1, 9, 1},
        LaunchCase{"exit 1, no output, under another launcher", "qemu-run", "exit 1", 1, 0, 1}));

}  // namespace
