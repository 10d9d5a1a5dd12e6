/*
 * Rebuilds the checker's own optimum as a list of holes and refuses it when the checker would not
 * accept it as best. findJuryAnswer walks from the last block to the first, asking bestStart where
 * each piece begins and weighing that piece against the limit. leastValidTime then searches all
 * valid hole sets independently, and its result is compared with optimalTime, which must already
 * be computed.
 */
#include "drill_jury_answer.h"

#include <algorithm>
#include <limits>

#include "drill_time_sums.h"

namespace package_tools {

using drillcheck::DrillTask;

namespace {

constexpr std::int64_t noValidSet = std::numeric_limits<std::int64_t>::max();

JuryAnswer refuse(std::string reason) {
  return {{}, std::move(reason)};
}

std::string number(std::int64_t value) {
  return std::to_string(value);
}

// The least time of any hole set that the checker takes as valid (every piece
// at most the limit, by its own piece mass): every start is tried, so masses
// of any sign are right. noValidSet when there is none.
std::int64_t leastValidTime(const DrillTask& task) {
  std::vector<std::int64_t> least(static_cast<std::size_t>(task.blockCount) + 1, noValidSet);
  least[0] = 0;
  for (std::int32_t i = 1; i <= task.blockCount; ++i) {
    for (std::int32_t j = 0; j < i; ++j) {
      // An unreachable start is skipped before its time is used, since noValidSet plus a positive
      // time would overflow.
      if (least[j] == noValidSet || drillcheck::pieceMass(task, j, i) > task.massLimit) continue;
      least[i] = std::min(least[i], least[j] + task.drillTime[i]);
    }
  }
  return least[task.blockCount];
}

// A piece begins after its start: 2 and 3 give "block 3", 2 and 5 give "blocks 3 to 5".
std::string pieceText(std::int32_t start, std::int32_t end) {
  return end == start + 1 ? "block " + number(end)
                          : "blocks " + number(start + 1) + " to " + number(end);
}

}  // namespace

JuryAnswer findJuryAnswer(const DrillTask& task) {
  if (task.blockCount == 0) {
    return refuse("the task has no blocks, and drillcheck refuses every hole count for it");
  }
  if (const std::string fault = drillTimesFault(task); !fault.empty()) return refuse(fault);
  JuryAnswer answer;
  for (std::int32_t end = task.blockCount; end > 0;) {
    const std::int32_t start = drillcheck::bestStart(task, end);
    const std::int32_t mass = drillcheck::pieceMass(task, start, end);
    if (mass > task.massLimit) {
      return refuse(pieceText(start, end) + " weighs " + number(mass) + ", above the mass limit " +
                    number(task.massLimit) +
                    ", and the checker's own optimum keeps it as one piece: drillcheck rejects "
                    "that answer");
    }
    // Start 0 is the rock's edge, not a hole. With 5 blocks and starts 3, 1, 0 the walk stores 3,
    // 1, which the reversal below turns into 1, 3.
    if (start > 0) answer.holes.push_back(start);
    end = start;
  }
  std::reverse(answer.holes.begin(), answer.holes.end());
  const std::int64_t least = leastValidTime(task);
  // noValidSet is the largest value, so it cannot pass this test.
  if (least < task.optimalTime) {
    return refuse("a valid answer takes " + number(least) +
                  ", less than the checker's own optimum " + number(task.optimalTime) +
                  " (with negative or wrapping masses its scan can stop before a lighter piece): "
                  "drillcheck would judge that answer better than its optimum");
  }
  return answer;
}

}  // namespace package_tools
