// Runs of a checker inside one adapter process: each starts from the
// checker's initial state, as a fresh process of the bare checker does, and
// brings back its output, up to the limit, and its own record.

#include <gtest/gtest.h>

#include <string>

#include "checker_run.h"
#include "checkrt/console_report.h"
#include "judgement.h"
#include "test_files.h"
#include "tour_main.h"

namespace {

using checker_run::CheckFile;
using tourcheck::TourFindings;

TEST(HostedChecker, EachRunStartsFromTheInitialState) {
  const TemporaryFolder folder;
  writeFileBytes(folder.file("cities"), "3\n0 0\n3 0\n3 4\n");
  writeFileBytes(folder.file("none"), "-1\n");
  const checker_run::Checker tourcheck{"tourcheck", tourcheck::tourMain,
                                       adapter::tourJudging.takeRecord};
  const checker_run::CheckerRun first = checker_run::runChecker(
      tourcheck, CheckFile::atPath(folder.file("cities")), CheckFile::ofBytes("12\n1 2 3 1\n"));
  EXPECT_EQ(first.exitCode, 0) << first.output;
  EXPECT_EQ(std::get<TourFindings>(first.record).verdict, tourcheck::TourVerdict::accepted);
  // A negative N reads no route number: the route's first entry must still be
  // the 0 of a fresh start, not the 1 the run before left.
  const checker_run::CheckerRun second = checker_run::runChecker(
      tourcheck, CheckFile::atPath(folder.file("none")), CheckFile::ofBytes("0\n"));
  EXPECT_EQ(second.exitCode, 1);
  EXPECT_EQ(second.output, "Lubamatu alguspunkt 0\r\n");
  EXPECT_EQ(std::get<TourFindings>(second.record).verdict, tourcheck::TourVerdict::invalidStart);
  EXPECT_EQ(std::get<TourFindings>(second.record).city, 0);
  // The first run's record is its own, a copy the second run left alone.
  EXPECT_EQ(std::get<TourFindings>(first.record).verdict, tourcheck::TourVerdict::accepted);
}

// A routine that writes `outputBytes` bytes in lines of at most 256 bytes
// (254 and CR LF, as a report line holds 255 at most).
std::size_t outputBytes = 0;
void writeBytes() {
  std::size_t left = outputBytes;
  while (left > 0) {
    // Never a last line of one byte, which no line can be.
    const std::size_t line = left <= 256 ? left : left == 257 ? 255 : 256;
    checkrt::writeText(std::string(line - 2, 'x'));
    checkrt::endLine();
    left -= line;
  }
}

TEST(HostedChecker, OutputUpToTheLimitIsKeptWholeAndOneByteMoreIsCut) {
  const checker_run::Checker writer{"writer", writeBytes};
  struct Case {
    std::size_t written;
    std::size_t kept;
    bool whole;
  };
  const std::size_t limit = checker_run::outputLimit;
  const Case cases[] = {
      {limit - 1, limit - 1, true}, {limit, limit, true}, {limit + 1, limit, false}};
  for (const Case& c : cases) {
    outputBytes = c.written;
    const checker_run::CheckerRun run =
        checker_run::runChecker(writer, CheckFile::ofBytes(""), CheckFile::ofBytes(""));
    EXPECT_EQ(run.output.size(), c.kept) << c.written;
    EXPECT_EQ(run.ran(), c.whole) << c.written << ": " << run.failure;
    if (!c.whole) {
      EXPECT_EQ(run.failure, "the checker wrote more than 1048576 bytes");
    }
  }
}

TEST(HostedChecker, ARoutineThatKeepsNoRecordBringsNoneBack) {
  outputBytes = 0;
  const checker_run::CheckerRun run = checker_run::runChecker(
      {"writer", writeBytes}, CheckFile::ofBytes(""), CheckFile::ofBytes(""));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(run.record));
}

}  // namespace
