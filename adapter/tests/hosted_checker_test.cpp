// Runs of a checker inside one adapter process: each starts from the
// checker's initial state, as a fresh process of the bare checker does.

#include <gtest/gtest.h>

#include "checker_run.h"
#include "test_files.h"
#include "tour_main.h"

namespace {

using checker_run::CheckFile;

TEST(HostedChecker, EachRunStartsFromTheInitialState) {
  const TemporaryFolder folder;
  writeFileBytes(folder.file("cities"), "3\n0 0\n3 0\n3 4\n");
  writeFileBytes(folder.file("none"), "-1\n");
  const checker_run::Checker tourcheck{"tourcheck", tourcheck::tourMain};
  const checker_run::CheckerRun first = checker_run::runChecker(
      tourcheck, CheckFile::atPath(folder.file("cities")), CheckFile::ofBytes("12\n1 2 3 1\n"));
  EXPECT_EQ(first.exitCode, 0) << first.output;
  EXPECT_EQ(tourcheck::tourFindings().verdict, tourcheck::TourVerdict::accepted);
  // A negative N reads no route number: the route's first entry must still be
  // the 0 of a fresh start, not the 1 the run before left.
  const checker_run::CheckerRun second = checker_run::runChecker(
      tourcheck, CheckFile::atPath(folder.file("none")), CheckFile::ofBytes("0\n"));
  EXPECT_EQ(second.exitCode, 1);
  EXPECT_EQ(second.output, "Lubamatu alguspunkt 0\r\n");
  EXPECT_EQ(tourcheck::tourFindings().verdict, tourcheck::TourVerdict::invalidStart);
  EXPECT_EQ(tourcheck::tourFindings().city, 0);
}

}  // namespace
