// The figures a team is told come from the checkers' own code and state; the
// checker's run alone decides. On every bundled case (the examples, the golden
// cases and the example problem packages) the figures agree with its verdict.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "checker_facts.h"
#include "drill_main.h"
#include "run_reading.h"
#include "task_folders.h"
#include "tour_main.h"
#include "verdict_lines.h"

namespace {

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
      std::filesystem::path task = entry.path();
      cases.push_back({task.replace_extension(".in").string(), entry.path().string()});
    }
  }
  EXPECT_GT(cases.size(), 20u) << checker;
  return cases;
}

// The verdict line and its pattern, as the checker wrote it.
std::optional<adapter::MatchedLine> decidingLine(const adapter::CheckerRun& run,
                                                 std::span<const adapter::VerdictLine> table) {
  const adapter::RunReading reading = adapter::readRun(run);
  if (reading.lines.empty() || reading.report) return std::nullopt;
  return adapter::matchLine(table, reading.lines.back());
}

TEST(Figures, TourLengthsAgreeWithTheVerdictOnEveryBundledCase) {
  int compared[2] = {};  // rejected, accepted
  for (const auto& c : bundledCases("tourcheck", "tour")) {
    adapter::AnswerCopy copy;
    const adapter::CheckerRun run = adapter::runChecker({"tourcheck", tourcheck::tourMain}, c.task,
                                                        adapter::AnswerSource{c.answer}, &copy);
    const adapter::TourFacts facts = adapter::tourFactsAfterRun(copy);
    if (adapter::readRun(run).report) continue;  // a task fault, or no verdict line
    const auto line = decidingLine(run, adapter::tourLines());
    ASSERT_TRUE(line) << c.answer << "\n" << run.output;
    const bool accepted = line->pattern->role == adapter::LineRole::accepted;
    if (!accepted && line->pattern->figures != adapter::Figures::lengths) continue;
    ASSERT_TRUE(facts.lengths) << c.answer;
    ++compared[accepted];
    EXPECT_EQ(facts.lengths->accepted, accepted) << c.answer;
    EXPECT_EQ(facts.lengths->difference <= facts.lengths->allowance, accepted) << c.answer;
    EXPECT_EQ(facts.lengths->tourText, line->fields.back()) << c.answer;
    if (!accepted) {
      EXPECT_EQ(facts.lengths->declaredText, line->fields[0]) << c.answer;
    }
  }
  EXPECT_GT(compared[0], 0);
  EXPECT_GT(compared[1], 5);
}

TEST(Figures, DrillFiguresAgreeWithTheVerdictOnEveryBundledCase) {
  int slowCases = 0;
  for (const auto& c : bundledCases("drillcheck", "drill")) {
    adapter::AnswerCopy copy;
    const adapter::CheckerRun run = adapter::runChecker(
        {"drillcheck", drillcheck::drillMain}, c.task, adapter::AnswerSource{c.answer}, &copy);
    if (adapter::readRun(run).report) continue;  // a task fault
    const auto line = decidingLine(run, adapter::drillLines());
    ASSERT_TRUE(line) << c.answer << "\n" << run.output;
    const auto figures = adapter::drillFigures(c.task, copy);
    ASSERT_TRUE(figures) << c.answer;
    const adapter::DrillFigures& f = *figures;
    const bool countInRange = f.holeCount >= 0 && f.holeCount <= f.blockCount - 1;
    switch (line->pattern->figures) {
      case adapter::Figures::drillTime:
        ++slowCases;
        EXPECT_EQ(f.failedRead, -1) << c.answer;
        EXPECT_GT(f.answerTime, f.optimalTime) << c.answer;
        break;
      case adapter::Figures::holeCount:
        EXPECT_EQ(f.failedRead, 0) << c.answer;
        break;
      case adapter::Figures::holeCountRange:
        EXPECT_FALSE(countInRange) << c.answer;
        break;
      case adapter::Figures::holeRead:
        EXPECT_EQ(std::to_string(f.failedRead), line->fields[0]) << c.answer;
        break;
      default:
        if (line->pattern->role == adapter::LineRole::accepted) {
          EXPECT_EQ(f.failedRead, -1) << c.answer;
          EXPECT_EQ(f.answerTime, f.optimalTime) << c.answer;
        } else {
          EXPECT_TRUE(countInRange) << c.answer;
        }
    }
  }
  EXPECT_GT(slowCases, 0);
}

}  // namespace
