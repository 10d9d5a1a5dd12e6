#include "drill_task.h"

#include "checkrt/endings.h"
#include "checkrt/text_reader.h"
#include "wrapping_arithmetic.h"

namespace drillcheck {

namespace {

void buildMassPrefix(DrillTask& task) {
  const std::int32_t n = task.blockCount;
  task.jointMass[0] = 0;
  task.jointMass[n] = 0;
  task.drillTime[0] = 0;
  task.drillTime[n] = 0;
  task.massPrefix[0] = task.jointMass[0];
  for (std::int32_t i = 1; i <= n; ++i) {
    task.massPrefix[i] =
        wrappingAdd(wrappingAdd(task.massPrefix[i - 1], task.blockMass[i]), task.jointMass[i]);
  }
}

}  // namespace

void readTask(DrillTask& task, const checkrt::ShortText& path) {
  checkrt::TextReader reader;
  checkrt::open(reader, path);
  checkrt::ioCheck();

  task.blockCount = checkrt::readInteger(reader);
  task.massLimit = checkrt::readInteger(reader);
  checkrt::skipLine(reader);
  checkrt::ioCheck();
  // A count outside the tables is refused before the loops use it as a bound;
  // raised here, in readTask itself, so the report shows the same frames as
  // a failed read.
  if (task.blockCount < 0 || task.blockCount > maxBlocks) {
    checkrt::RunError(checkrt::errorRangeCheck);
  }

  for (std::int32_t i = 1; i <= task.blockCount; ++i) {
    task.blockMass[i] = checkrt::readInteger(reader);
    checkrt::skipLine(reader);
    checkrt::ioCheck();
  }
  for (std::int32_t i = 1; i <= task.blockCount - 1; ++i) {
    task.jointMass[i] = checkrt::readInteger(reader);
    task.drillTime[i] = checkrt::readInteger(reader);
    checkrt::skipLine(reader);
    checkrt::ioCheck();
  }

  buildMassPrefix(task);

  checkrt::close(reader);
  checkrt::ioCheck();
}

std::int32_t pieceMass(const DrillTask& task, std::int32_t j, std::int32_t i) {
  // massPrefix[i] includes joint i, which lies on the piece's right border.
  return wrappingSub(wrappingSub(task.massPrefix[i], task.massPrefix[j]), task.jointMass[i]);
}

std::int32_t bestStart(const DrillTask& task, std::int32_t i) {
  std::int32_t best = i - 1;
  for (std::int32_t j = i - 2; j >= 0; --j) {
    if (pieceMass(task, j, i) > task.massLimit) break;
    if (task.bestTime[j] < task.bestTime[best]) best = j;
  }
  return best;
}

namespace {

// True when, for the pieces the scan tries (ends i >= 2, starts j <= i-2),
// the prefixes of the starts never fall, neither do the ends P[i] -
// jointMass[i], and no piece mass leaves the range: so in every task whose
// masses are at least 0 and whose sums fit. The lightest piece ending at i
// starts at i-2, the heaviest at 0.
bool piecesOnlyGrow(const DrillTask& task) {
  std::int64_t end = INT64_MIN;
  std::int32_t start = task.massPrefix[0];
  for (std::int32_t i = 2; i <= task.blockCount; ++i) {
    const std::int64_t nextEnd = std::int64_t{task.massPrefix[i]} - task.jointMass[i];
    const std::int32_t nextStart = task.massPrefix[i - 2];
    if (nextEnd < end || nextStart < start || nextEnd - nextStart < INT32_MIN) return false;
    end = nextEnd;
    start = nextStart;
  }
  return end - task.massPrefix[0] <= INT32_MAX;
}

// Without wrapping, m(j, i) > M exactly when P[j] < P[i] - jointMass[i] - M,
// so the scan for the piece ending at i stops at the largest start whose
// prefix lies below that bound and takes the least best time over the run
// stop+1..i-1. Where pieces only grow, both ends of that run only move up as i
// does: the stop by a pointer, the least best time by a window of positions
// whose best times rise from its front to its back.
// The window lives in static storage: 4 KB would take much of a small stack.
std::int32_t window[maxBlocks + 1];

void slideBestTimes(DrillTask& task) {
  std::int32_t front = 0;
  std::int32_t back = 0;
  std::int32_t stop = -1;
  for (std::int32_t i = 1; i <= task.blockCount; ++i) {
    const std::int32_t newest = task.bestTime[i - 1];
    while (back > front && task.bestTime[window[back - 1]] >= newest) --back;
    window[back++] = i - 1;
    const std::int64_t bound =
        std::int64_t{task.massPrefix[i]} - task.jointMass[i] - task.massLimit;
    while (stop < i - 2 && task.massPrefix[stop + 1] < bound) ++stop;
    while (window[front] <= stop) ++front;
    task.bestTime[i] = wrappingAdd(task.bestTime[window[front]], task.drillTime[i]);
  }
}

// Start by start: the scan as it is defined, for every task. Where prefixes
// fall or masses wrap, a stop says nothing about the starts beyond it, so no
// shortcut holds there; N(N-1)/2 piece masses at most.
void scanBestTimes(DrillTask& task) {
  for (std::int32_t i = 1; i <= task.blockCount; ++i) {
    task.bestTime[i] = wrappingAdd(task.bestTime[bestStart(task, i)], task.drillTime[i]);
  }
}

}  // namespace

void computeOptimalTime(DrillTask& task) {
  task.bestTime[0] = 0;
  if (piecesOnlyGrow(task)) {
    slideBestTimes(task);
  } else {
    scanBestTimes(task);
  }
  task.optimalTime = task.bestTime[task.blockCount];
}

}  // namespace drillcheck
