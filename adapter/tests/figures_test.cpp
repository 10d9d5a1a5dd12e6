// The figures a team is told come from the checkers' own record of what they
// found; on every bundled case (the examples, the golden cases and the example
// problem packages) the record agrees with the lines the checker wrote.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "checker_run.h"
#include "checkrt/real_text.h"
#include "drill_main.h"
#include "judgement.h"
#include "task_folders.h"
#include "tour_main.h"

namespace {

using checker_run::CheckFile;

// Both members are paths, not contents: runOn opens them with CheckFile::atPath.
struct BundledCase {
  std::string task;
  std::string answer;
};
// Every answer of the examples, the golden cases and the example problem
// packages, each with its task.
std::vector<BundledCase> bundledCases(const std::string& checker, const std::string& package) {
  std::vector<BundledCase> cases;
  // The two folder lists are joined first, so that one filter serves both. The golden folders are
  // moved out of a temporary list, which the loop keeps alive until it ends.
  std::vector<TaskFolder> folders = exampleFolders();
  for (TaskFolder& folder : goldenFolders()) folders.push_back(std::move(folder));
  for (const TaskFolder& folder : folders) {
    // A folder with several tasks is passed over, since nothing here tells which of them an answer
    // belongs to. With exactly one, each of its answers is paired with tasks[0].
    if (folder.checker != checker || folder.tasks.size() != 1) continue;
    for (const auto& answer : folder.answers) {
      cases.push_back({folder.tasks[0].string(), answer.string()});
    }
  }
  for (const char* data : {"sample", "secret"}) {
    // The problem packages keep a case as two files with one stem, so the pairing goes by name and
    // not by folder. A missing folder makes directory_iterator throw, which fails the test instead
    // of dropping the cases quietly.
    const std::filesystem::path folder =
        std::filesystem::path(EXAMPLES_DIR) / "problems" / package / "data" / data;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().extension() != ".ans") continue;
      // replace_extension changes the path it is called on, hence the copy: for 01.ans the copy
      // becomes 01.in, while entry.path() still names the answer.
      std::filesystem::path task = entry.path();
      cases.push_back({task.replace_extension(".in").string(), entry.path().string()});
    }
  }
  // Guards against a pass with next to nothing compared: at least 21 cases must be found, or the
  // calling test fails even if all of those agree.
  EXPECT_GT(cases.size(), 20u) << checker;
  return cases;
}

// The checker's own formatting of a real, so that a recorded figure can be looked up in its output
// byte for byte. The length is passed along, so no terminating zero is relied on.
std::string realText(double value) {
  const checkrt::RealText text = checkrt::realToText(value);
  return std::string(text.bytes, checkrt::realTextLength);
}

// The record comes from the checker's takeRecord, so the caller must std::get the findings type
// that belongs to that checker.
checker_run::CheckerRun runOn(const checker_run::Checker& checker, const BundledCase& c) {
  return checker_run::runChecker(checker, CheckFile::atPath(c.task), CheckFile::atPath(c.answer));
}

// The last line without its line end. The output must end in CR LF, as the unsigned subtraction
// takes two bytes off unchecked. The search starts at end - 1 so that it cannot find that final CR
// LF itself. For "a\r\nbc\r\n" end is 5, the earlier CR LF is at 1, and the two bytes from 3 are
// returned: "bc". A single line has no earlier CR LF and is returned from 0.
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
    const checker_run::CheckerRun run =
        runOn({"tourcheck", tourcheck::tourMain, adapter::tourJudging.takeRecord}, c);
    // Taken before the error number is looked at, so even a run that ended in an error must leave
    // tour findings in its record; std::get throws otherwise.
    const auto& f = std::get<tourcheck::TourFindings>(run.record);
    if (run.errorNumber != 0) continue;  // a task fault, or no verdict line
    ASSERT_NE(f.verdict, TourVerdict::none) << c.answer << "\n" << run.output;
    const bool accepted = f.verdict == TourVerdict::accepted;
    // The other verdicts are reached without a length test to compare, so only these two go on.
    if (!accepted && f.verdict != TourVerdict::wrongLength) continue;
    ++compared[accepted];
    EXPECT_EQ(run.exitCode, accepted ? 0 : 1) << c.answer;
    // Redoes the length test from the recorded figures: the difference must be within the
    // allowance exactly when the checker accepted, the limit itself included.
    EXPECT_EQ(checkrt::isLessOrEqual(f.difference, f.allowance), accepted) << c.answer;
    const std::string line = lastLine(run.output);
    // Both verdict lines end with the tour's length; only the rejecting one is also searched for
    // the declared length.
    EXPECT_TRUE(line.ends_with(realText(f.tourLength))) << c.answer << ": " << line;
    if (!accepted) {
      EXPECT_NE(line.find(realText(f.declaredLength)), std::string::npos) << c.answer;
    }
  }
  // Without these counts the test would pass if the loop skipped every case.
  EXPECT_GT(compared[0], 0);
  EXPECT_GT(compared[1], 5);
}

TEST(Figures, DrillFiguresAgreeWithTheVerdictOnEveryBundledCase) {
  using drillcheck::DrillVerdict;
  int slowCases = 0;
  for (const auto& c : bundledCases("drillcheck", "drill")) {
    const checker_run::CheckerRun run =
        runOn({"drillcheck", drillcheck::drillMain, adapter::drillJudging.takeRecord}, c);
    if (run.errorNumber != 0) continue;  // a task fault
    const auto& f = std::get<drillcheck::DrillFindings>(run.record);
    ASSERT_NE(f.verdict, DrillVerdict::none) << c.answer << "\n" << run.output;
    // N blocks have N-1 joints, and a hole is drilled at a joint, so a count from 0 to N-1 is
    // possible.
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
      // These verdicts concern a single hole, so the count must have passed its range test before.
      // The recorded hole number must stand in the output as the checker writes it, for example
      // "2. ".
      case DrillVerdict::holeUnread:
      case DrillVerdict::holeNotAJoint:
      case DrillVerdict::holeNotIncreasing:
      case DrillVerdict::pieceTooHeavy:
        EXPECT_TRUE(countInRange) << c.answer;
        EXPECT_NE(run.output.find(std::to_string(f.hole) + ". "), std::string::npos) << c.answer;
        break;
      default:
        break;
    }
  }
  EXPECT_GT(slowCases, 0);
}

// What a team is told of a run of the checker itself, figures and all, and
// that the jury's message holds no empty line.
struct MessageCase {
  const char* name;
  // Picks the checker, its record and its judging together; task and answer below are file
  // contents, not paths.
  bool drilling;
  std::string task;
  std::string answer;
  adapter::Verdict verdict;
  std::string team;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MessageCase; failures then show the case's name.
void PrintTo(const MessageCase& c, std::ostream* os) {
  *os << c.name;
}

class Messages : public testing::TestWithParam<MessageCase> {};

TEST_P(Messages, NameTheFiguresOfTheRun) {
  const MessageCase& c = GetParam();
  const adapter::CheckerJudging& judging =
      c.drilling ? adapter::drillJudging : adapter::tourJudging;
  const checker_run::Checker checker{c.drilling ? "drillcheck" : "tourcheck",
                                     c.drilling ? drillcheck::drillMain : tourcheck::tourMain,
                                     judging.takeRecord};
  const checker_run::CheckerRun run =
      checker_run::runChecker(checker, CheckFile::ofBytes(c.task), CheckFile::ofBytes(c.answer));
  const adapter::Judgement j = judging.judge(run, adapter::AnswerName{"the answer"});
  EXPECT_EQ(j.verdict, c.verdict) << j.message;
  // The whole message is compared, so a change to its wording or to the form of a number needs the
  // same change in the table below.
  EXPECT_EQ(j.message, c.team);
  for (const std::string& line : j.juryLines) EXPECT_FALSE(line.empty()) << run.output;
}

// Two pairs of cities 6e307 apart: a route that crosses between the pairs
// twice in a row adds up beyond the range of a double; one that crosses
// between its short legs stays within it.
const std::string farPairs = "4\n0 0\n6e307 0\n0 1\n6e307 1\n";
// Four blocks of mass 4, 3, 5 and 2 with limit 10, then each joint's mass and drilling time. An
// undrilled joint adds its mass to the piece: a hole at 3 alone leaves 4+1+3+2+5 = 15 before it,
// and a hole at 1 alone leaves 3+2+5+1+2 = 13 after it. Holes at 1 and 3 give pieces of 4, 10 and
// 2, which are allowed, in time 5+4 = 9; a hole at 2 gives 8 and 8 in time 3, the least.
const std::string drillTask = "4 10\n4\n3\n5\n2\n1 5\n2 3\n1 4\n";

using adapter::Verdict;

// The overflow cases separate the answer's fault from the task's. In farPairs, route 1 2 3 4 1 has
// legs of about 6e307, so three reach 1.8e308, beyond a double's 1.797e308, while 1 3 2 4 1 adds
// up to 1.2e308: the route is to blame. Cities 2e308 apart overflow within a single leg, which
// blames the task.
INSTANTIATE_TEST_SUITE_P(
    Runs, Messages,
    testing::Values(
        MessageCase{"a route whose sum is beyond a double", false, farPairs, "1.2e308\n1 2 3 4 1\n",
                    Verdict::wrongAnswer,
                    "the tour's length is beyond the range of a double: its first 3 legs add up "
                    "beyond it"},
        MessageCase{"another route of the same task", false, farPairs, "1.2e308\n1 3 2 4 1\n",
                    Verdict::accepted, "accepted; the tour's length is 1.2e+308"},
        MessageCase{"a leg beyond a double", false, "2\n-1e308 0\n1e308 0\n", "1\n1 2 1\n",
                    Verdict::judgeError,
                    "judge error: run-time error 205 (floating-point overflow) in leg 1 of the "
                    "tour: the task's coordinates are at fault"},
        MessageCase{"lengths that differ beyond a double", false, "2\n0 0\n1e306 0\n",
                    "-1.7976931348623157e308\n1 2 1\n", Verdict::wrongAnswer,
                    "the declared length -1.7976931348623157e+308 is not the tour's length "
                    "2e+306: they differ by an amount beyond the range of a double, more than the "
                    "tolerance of 2e+301 (1e-5 of the tour's length)"},
        MessageCase{"blanks and a line end", false, "3\n0 0\n3 0\n3 4\n", "   \n",
                    Verdict::wrongAnswer,
                    "the answer holds no number at all: its route is missing"},
        MessageCase{"zero with an exponent beyond the range", false, "3\n0 0\n3 0\n3 4\n",
                    "0E6000\n1 2 3 1\n", Verdict::presentationError,
                    "the length \"0E6000\" on line 1 is zero, but its exponent is beyond the range "
                    "of a double"},
        MessageCase{"a malformed length", false, "3\n0 0\n3 0\n3 4\n", "x\n",
                    Verdict::presentationError,
                    "the length \"x\" on line 1 is not a real number (digits, with a point or an "
                    "exponent if any, as 12.5 or 1.25e1)"},
        MessageCase{"no task file", false, "", "12\n1 2 3 1\n", Verdict::judgeError,
                    "judge error: run-time error 106 (malformed number): the task input or the "
                    "environment is at fault"},
        MessageCase{"a hole that is no joint", true, drillTask, "1\n5\n", Verdict::wrongAnswer,
                    "hole 1 of the answer is not a joint: 5 is not within 1 to N-1 = 3"},
        MessageCase{"holes out of order", true, drillTask, "2\n2\n1\n", Verdict::wrongAnswer,
                    "hole 2 of the answer is not greater than the one before"},
        MessageCase{"a piece too heavy", true, drillTask, "1\n3\n", Verdict::wrongAnswer,
                    "the piece before hole 1 of the answer is too heavy: it weighs 15, more than "
                    "the mass limit 10"},
        MessageCase{"the last piece too heavy", true, drillTask, "1\n1\n", Verdict::wrongAnswer,
                    "the last piece is too heavy: it weighs 13, more than the mass limit 10"},
        MessageCase{"a slow drilling", true, drillTask, "2\n1\n3\n", Verdict::wrongAnswer,
                    "the holes are valid, but their drilling time 9 is more than the least time "
                    "3"},
        MessageCase{"a task whose block count is no number", true, "x\n", "0\n",
                    Verdict::judgeError,
                    "judge error: run-time error 106 (malformed number): the task input or the "
                    "environment is at fault"}));

}  // namespace
