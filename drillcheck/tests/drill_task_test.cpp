#include "drill_task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace {

using drillcheck::DrillTask;

std::int32_t wrap(std::int64_t value) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// The optimal-time steps one start at a time, with 32-bit wrapping sums and
// signed comparisons: the reference for every table. `start` holds the start
// each best time came from.
struct LiteralScan {
  std::vector<std::int32_t> best;
  std::vector<std::int32_t> start;
};

LiteralScan literalScan(const DrillTask& task) {
  LiteralScan scan{std::vector<std::int32_t>(task.blockCount + 1, 0),
                   std::vector<std::int32_t>(task.blockCount + 1, 0)};
  for (std::int32_t i = 1; i <= task.blockCount; ++i) {
    std::int32_t from = i - 1;
    for (std::int32_t j = i - 2; j >= 0; --j) {
      const std::int32_t mass = wrap(std::int64_t{task.massPrefix[i]} - task.massPrefix[j]);
      if (wrap(std::int64_t{mass} - task.jointMass[i]) > task.massLimit) break;
      if (scan.best[j] < scan.best[from]) from = j;
    }
    scan.start[i] = from;
    scan.best[i] = wrap(std::int64_t{scan.best[from]} + task.drillTime[i]);
  }
  return scan;
}

std::vector<std::int32_t> literalBestTimes(const DrillTask& task) {
  return literalScan(task).best;
}

// The starts the checker names on its filled table.
std::vector<std::int32_t> bestStarts(const DrillTask& task) {
  std::vector<std::int32_t> starts(task.blockCount + 1, 0);
  for (std::int32_t i = 1; i <= task.blockCount; ++i) starts[i] = drillcheck::bestStart(task, i);
  return starts;
}

std::vector<std::int32_t> computedBestTimes(DrillTask& task) {
  drillcheck::computeOptimalTime(task);
  EXPECT_EQ(task.optimalTime, task.bestTime[task.blockCount]);
  return {task.bestTime, task.bestTime + task.blockCount + 1};
}

// Sets the joints' ends and the prefix sums as reading the task does.
void finishTask(DrillTask& task) {
  const std::int32_t n = task.blockCount;
  task.jointMass[0] = task.jointMass[n] = 0;
  task.drillTime[0] = task.drillTime[n] = 0;
  task.massPrefix[0] = 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    task.massPrefix[i] =
        wrap(std::int64_t{task.massPrefix[i - 1]} + task.blockMass[i] + task.jointMass[i]);
  }
}

TEST(OptimalTimeTest, FixedTasks) {
  auto task = std::make_unique<DrillTask>();
  *task = DrillTask{};
  task->blockCount = 4;
  task->massLimit = 10;
  const std::int32_t blocks[] = {0, 4, 3, 5, 2};
  const std::int32_t joints[][2] = {{0, 0}, {1, 5}, {2, 3}, {1, 4}};
  for (int i = 1; i <= 4; ++i) task->blockMass[i] = blocks[i];
  for (int i = 1; i <= 3; ++i) {
    task->jointMass[i] = joints[i][0];
    task->drillTime[i] = joints[i][1];
  }
  finishTask(*task);
  EXPECT_EQ(computedBestTimes(*task), (std::vector<std::int32_t>{0, 5, 3, 7, 3}));

  // A negative joint mass: the scan for block 3 stops at a piece of 12 and
  // never reaches the whole rock, which weighs 8.
  *task = DrillTask{};
  task->blockCount = 3;
  task->massLimit = 10;
  task->blockMass[1] = 1;
  task->blockMass[2] = task->blockMass[3] = 6;
  task->jointMass[1] = -5;
  task->drillTime[1] = task->drillTime[2] = 10;
  finishTask(*task);
  EXPECT_EQ(computedBestTimes(*task), (std::vector<std::int32_t>{0, 10, 10, 10}));

  // Tables whose starts and piece ends both rise, with the piece from 0 to 2
  // wrapping below the 32-bit range to a mass above the limit.
  *task = DrillTask{};
  task->blockCount = 3;
  task->massLimit = -519173204;
  const std::int32_t prefixes[] = {0, 1194099017, -1135656009, 491385672};
  const std::int32_t jointMasses[] = {0, -1021193411, 1033466815, 0};
  for (int i = 0; i <= 3; ++i) {
    task->massPrefix[i] = prefixes[i];
    task->jointMass[i] = jointMasses[i];
  }
  task->drillTime[1] = 663;
  task->drillTime[2] = 799;
  EXPECT_EQ(computedBestTimes(*task), literalBestTimes(*task));
}

struct Range {
  std::int32_t low;
  std::int32_t high;
};

constexpr std::int32_t intMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t intMax = std::numeric_limits<std::int32_t>::max();

// How a drawn task is changed afterwards: the prefix table replaced by the
// drawn block masses (any table being a possible input), or each block made at
// least as heavy as the negated mass of the joint after it (so the prefixes
// never fall) or before it (so the piece ends never fall).
enum class Fixup { none, rawPrefix, prefixesRise, endsRise };

// The ranges a random task's numbers are drawn from.
struct TaskShape {
  const char* name;
  Range blocks;
  Range blockMass;
  Range jointMass;
  Range drillTime;
  Range massLimit;
  Fixup fixup = Fixup::none;
};

// clang-format off
const TaskShape shapes[] = {
    {"every block above the limit: the scan stops at once", {0, 1000}, {50, 90}, {0, 9}, {0, 50}, {0, 49}},
    {"no piece above the limit: the scan never stops", {0, 1000}, {0, 1000}, {0, 1000}, {0, 1000}, {intMax, intMax}},
    {"the scan stops in the middle", {0, 1000}, {0, 100}, {0, 100}, {0, 1000}, {100, 3000}},
    {"pieces of exactly the limit", {0, 1000}, {1, 1}, {0, 0}, {0, 3}, {1, 12}},
    {"equal best times", {0, 300}, {0, 5}, {0, 5}, {0, 0}, {0, 30}},
    {"negative masses", {0, 1000}, {-60, 100}, {-100, 60}, {0, 1000}, {0, 2000}},
    {"negative masses, times and limit", {0, 400}, {-100, 50}, {-100, 50}, {-500, 500}, {-300, 300}},
    {"negative joints, prefixes that never fall", {0, 1000}, {0, 100}, {-100, 0}, {0, 1000}, {0, 400}, Fixup::prefixesRise},
    {"negative joints, piece ends that never fall", {0, 1000}, {0, 100}, {-100, 0}, {0, 1000}, {0, 400}, Fixup::endsRise},
    {"masses near the 32-bit ends: prefixes wrap", {0, 400}, {intMin, intMax}, {intMin, intMax}, {0, 1000}, {intMin, intMax}},
    {"masses of at least 0 whose sum wraps", {0, 1000}, {0, intMax / 400}, {0, intMax / 400}, {0, 1000}, {intMax / 2, intMax}},
    {"large masses, some pieces wrap", {0, 1000}, {0, intMax / 200}, {-intMax / 400, intMax / 200}, {0, 1000}, {0, intMax}},
    {"best times that wrap", {0, 400}, {0, 100}, {0, 100}, {intMax / 4, intMax}, {200, 800}},
    {"any prefix table", {0, 1000}, {intMin, intMax}, {intMin, intMax}, {intMin, intMax}, {intMin, intMax}, Fixup::rawPrefix},
    {"a non-monotone prefix table near one value", {0, 1000}, {-50, 50}, {-20, 20}, {0, 100}, {-30, 30}, Fixup::rawPrefix},
};
// clang-format on

std::int32_t draw(std::mt19937& random, Range range) {
  return std::uniform_int_distribution<std::int32_t>(range.low, range.high)(random);
}

TEST(OptimalTimeTest, SameBestTimesAndStartsAsTheStepsOneByOne) {
  std::mt19937 random(20261223);
  auto task = std::make_unique<DrillTask>();
  for (const TaskShape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    for (int round = 0; round < 200; ++round) {
      *task = DrillTask{};
      // Sizes at both ends come up often: a few blocks, and the full table.
      const int pick = round % 4;
      task->blockCount = pick == 0   ? draw(random, {0, 4})
                         : pick == 1 ? shape.blocks.high
                                     : draw(random, shape.blocks);
      task->massLimit = draw(random, shape.massLimit);
      for (int i = 1; i <= task->blockCount; ++i)
        task->blockMass[i] = draw(random, shape.blockMass);
      for (int i = 1; i < task->blockCount; ++i) {
        task->jointMass[i] = draw(random, shape.jointMass);
        task->drillTime[i] = draw(random, shape.drillTime);
      }
      if (shape.fixup == Fixup::prefixesRise || shape.fixup == Fixup::endsRise) {
        for (int i = 1; i <= task->blockCount; ++i) {
          const int joint = shape.fixup == Fixup::prefixesRise ? i : i - 1;
          task->blockMass[i] = std::max(task->blockMass[i], -task->jointMass[joint]);
        }
      }
      finishTask(*task);
      if (shape.fixup == Fixup::rawPrefix) {
        for (int i = 1; i <= task->blockCount; ++i) task->massPrefix[i] = task->blockMass[i];
      }
      const LiteralScan expected = literalScan(*task);
      ASSERT_EQ(computedBestTimes(*task), expected.best) << "round " << round;
      ASSERT_EQ(bestStarts(*task), expected.start) << "round " << round;
    }
  }
}

}  // namespace
