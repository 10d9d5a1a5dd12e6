// The checker's image runs from a temporary file as from a memory file, where
// a kernel refuses to run memory files.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "checker_run.h"
#include "fixtures.h"

namespace {

TEST(CheckerImage, RunsFromATemporaryFileThatLeavesNoName) {
  const std::string image = readFileBytes(TOURCHECK_IMAGE);
  const adapter::EmbeddedChecker checker{
      "tourcheck", reinterpret_cast<const unsigned char*>(image.data()), image.size()};
  const TemporaryFolder folder;
  ASSERT_EQ(::setenv("TMPDIR", folder.path().c_str(), 1), 0);
  std::string failure;
  const int fd = adapter::temporaryImage(checker, failure);
  ::unsetenv("TMPDIR");
  ASSERT_GE(fd, 0) << failure;
  EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << "the temporary file keeps its name";

  const Workspace w(tourTask, "12\n1 2 2 1\n");
  const int answer = ::open(w.answer.c_str(), O_RDONLY);
  const adapter::CheckerRun run = adapter::runImage(fd, "tourcheck", w.task, answer);
  ::close(answer);
  ::close(fd);
  EXPECT_TRUE(run.started()) << run.failure;
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.output, "Korduv linn 2\r\n");
}

}  // namespace
