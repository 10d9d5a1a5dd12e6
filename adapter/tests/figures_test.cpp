// The figures a team is told come from the checkers' own record of what they
// found; on every bundled case (the examples, the golden cases and the example
// problem packages) the record agrees with the lines the checker wrote.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "checker_run.h"
#include "checkrt/real_text.h"
#include "drill_main.h"
#include "task_folders.h"
#include "tour_main.h"

namespace {

using checker_run::CheckFile;

struct BundledCase {
  std::string task;
  std::string answer;
};
// Every answer of the examples, the golden cases and the example problem
// packages, each with its task.
std::vector<BundledCase> bundledCases(const std::string& checker, const std::string& package) {
  std::vector<BundledCase> cases;
  std::vector<TaskFolder> folders = exampleFolders();
  for (TaskFolder& folder : goldenFolders()) folders.push_back(std::move(folder));
  for (const TaskFolder& folder : folders) {
    // Answers are paired with tasks[0] below, so a folder with several tasks or none is passed
    // over: nothing here tells which task its answers belong to.
    if (folder.checker != checker || folder.tasks.size() != 1) continue;
    for (const auto& answer : folder.answers) {
      cases.push_back({folder.tasks[0].string(), answer.string()});
    }
  }
  for (const char* data : {"sample", "secret"}) {
    const std::filesystem::path folder =
        std::filesystem::path(EXAMPLES_DIR) / "problems" / package / "data" / data;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().extension() != ".ans") continue;
      // This is a copy because replace_extension changes the path in place: 1.ans gives the pair
      // 1.in and 1.ans, and the entry's own path stays as it was.
      std::filesystem::path task = entry.path();
      cases.push_back({task.replace_extension(".in").string(), entry.path().string()});
    }
  }
  // Without this floor, a checker name that matches no folder could leave the callers' loops with
  // few cases, and they would pass having compared little.
  EXPECT_GT(cases.size(), 20u) << checker;
  return cases;
}

std::string realText(double value) {
  const checkrt::RealText text = checkrt::realToText(value);
  return std::string(text.bytes, checkrt::realTextLength);
}

checker_run::CheckerRun runOn(const checker_run::Checker& checker, const BundledCase& c) {
  return checker_run::runChecker(checker, CheckFile::atPath(c.task), CheckFile::atPath(c.answer));
}

// The output must end in CR LF and hold at least one byte before it, or the positions wrap around.
// For "A\r\nKorras\r\n" (11 bytes) end is 9, the search from 8 back finds the CR LF at 1, and the
// 6 bytes from 3 are returned. With a single line the search finds nothing and the line starts at
// 0.
std::string lastLine(const std::string& output) {
  const std::size_t end = output.size() - 2;  // before the last CR LF
  const std::size_t start = output.rfind("\r\n", end - 1);
  return output.substr(start == std::string::npos ? 0 : start + 2,
                       end - (start == std::string::npos ? 0 : start + 2));
}

TEST(Figures, TourLengthsAgreeWithTheVerdictOnEveryBundledCase) {
  using tourcheck::TourVerdict;
  int compared[2] = {};  // rejected, accepted
  for (const auto& c : bundledCases("tourcheck", "tour")) {
    const checker_run::CheckerRun run = runOn({"tourcheck", tourcheck::tourMain}, c);
    // The findings are those of the latest run, so they must be read after runOn and before the
    // next case runs.
    const tourcheck::TourFindings& f = tourcheck::tourFindings();
    if (run.errorNumber != 0) continue;  // a task fault, or no verdict line
    ASSERT_NE(f.verdict, TourVerdict::none) << c.answer << "\n" << run.output;
    const bool accepted = f.verdict == TourVerdict::accepted;
    // The other rejections are decided without comparing the two lengths, so there are no figures
    // to hold against the output.
    if (!accepted && f.verdict != TourVerdict::wrongLength) continue;
    ++compared[accepted];
    EXPECT_EQ(run.exitCode, accepted ? 0 : 1) << c.answer;
    // The checker's decision is made again from the recorded figures: a difference equal to the
    // allowance still counts as accepted.
    EXPECT_EQ(checkrt::isLessOrEqual(f.difference, f.allowance), accepted) << c.answer;
    const std::string line = lastLine(run.output);
    // Both kinds of line end in the computed length: it follows "Korras: " in one and "peaks olema
    // " in the other. The declared length is printed in the rejection alone.
    EXPECT_TRUE(line.ends_with(realText(f.tourLength))) << c.answer << ": " << line;
    if (!accepted) {
      EXPECT_NE(line.find(realText(f.declaredLength)), std::string::npos) << c.answer;
    }
  }
  EXPECT_GT(compared[0], 0);
  EXPECT_GT(compared[1], 5);
}

TEST(Figures, DrillFiguresAgreeWithTheVerdictOnEveryBundledCase) {
  using drillcheck::DrillVerdict;
  int slowCases = 0;
  for (const auto& c : bundledCases("drillcheck", "drill")) {
    const checker_run::CheckerRun run = runOn({"drillcheck", drillcheck::drillMain}, c);
    if (run.errorNumber != 0) continue;  // a task fault
    const drillcheck::DrillFindings& f = drillcheck::drillFindings();
    ASSERT_NE(f.verdict, DrillVerdict::none) << c.answer << "\n" << run.output;
    // N blocks have N-1 joints, so a count of 0 to N-1 is in range; four blocks allow at most
    // three holes.
    const bool countInRange = f.holeCount >= 0 && f.holeCount <= f.blockCount - 1;
    switch (f.verdict) {
      case DrillVerdict::notOptimal:
        ++slowCases;
        EXPECT_GT(f.answerTime, f.optimalTime) << c.answer;
        break;
      case DrillVerdict::ok:
        EXPECT_EQ(f.answerTime, f.optimalTime) << c.answer;
        break;
      case DrillVerdict::holeCountOutOfRange:
        EXPECT_FALSE(countInRange) << c.answer;
        break;
      // These verdicts concern a single hole, which is looked at only once the count has passed.
      // The line names it by its ordinal, such as "2. ", and the record must hold the same number.
      case DrillVerdict::holeUnread:
      case DrillVerdict::holeNotAJoint:
      case DrillVerdict::holeNotIncreasing:
      case DrillVerdict::pieceTooHeavy:
        EXPECT_TRUE(countInRange) << c.answer;
        EXPECT_NE(run.output.find(std::to_string(f.hole) + ". "), std::string::npos) << c.answer;
        break;
      // For the remaining verdicts it is enough that one was recorded, which the assertion above
      // has checked.
      default:
        break;
    }
  }
  EXPECT_GT(slowCases, 0);
}

}  // namespace
