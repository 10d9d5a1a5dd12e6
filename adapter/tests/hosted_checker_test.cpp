// Runs of a checker inside one adapter process: each starts from the
// checker's initial state, as a fresh process of the bare checker does.

#include <gtest/gtest.h>

#include "checker_run.h"
#include "test_files.h"
#include "tour_main.h"

namespace {

TEST(HostedChecker, EachRunStartsFromTheInitialState) {
  const TemporaryFolder folder;
  writeFileBytes(folder.file("cities"), "3\n0 0\n3 0\n3 4\n");
  writeFileBytes(folder.file("none"), "-1\n");
  const adapter::HostedChecker tourcheck{"tourcheck", tourcheck::tourMain};
  const adapter::CheckerRun first =
      adapter::runCheckerOnAnswer(tourcheck, folder.file("cities"), "12\n1 2 3 1\n");
  EXPECT_EQ(first.code, 0) << first.output;
  // A negative N reads no route number: the route's first entry must still be
  // the 0 of a fresh start, not the 1 the run before left.
  const adapter::CheckerRun second =
      adapter::runCheckerOnAnswer(tourcheck, folder.file("none"), "0\n");
  EXPECT_EQ(second.code, 1);
  EXPECT_EQ(second.output, "Lubamatu alguspunkt 0\r\n");
}

}  // namespace
