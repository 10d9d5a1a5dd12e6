#include "drill_task.h"

#include <algorithm>
#include <climits>

#include "checkrt/frame.h"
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

namespace {

// The least best time for a piece ending at i, start by start: i-1, then
// j = i-2 down to 0 until the first piece above the limit. It decides where a
// piece mass may wrap, which the search below does not model.
std::int32_t scannedLeastBestTime(const DrillTask& task, std::int32_t i) {
  std::int32_t least = task.bestTime[i - 1];
  for (std::int32_t j = i - 2; j >= 0; --j) {
    if (pieceMass(task, j, i) > task.massLimit) break;
    least = task.bestTime[j] < least ? task.bestTime[j] : least;
  }
  return least;
}

// Positions and their values in a table, the values rising strictly from the
// bottom of the stack to its top: pushing a position first drops every one
// whose value is not below the new one. So the stack holds the positions that
// no later position undercuts, the only ones a search from the top end can
// stop at.
struct RisingStack {
  std::int32_t count = 0;
  std::int32_t position[maxBlocks + 1];
  std::int32_t value[maxBlocks + 1];
};

void push(RisingStack& stack, std::int32_t at, std::int32_t value) {
  std::int32_t count = stack.count;
  while (count > 0 && stack.value[count - 1] >= value) --count;
  stack.position[count] = at;
  stack.value[count] = value;
  stack.count = count + 1;
}

// The number of leading entries of a stack column (its positions or its
// values, both rising) that satisfy `inBottom`, which holds for a bottom run
// and fails above it. The search starts at `hint`, the previous answer: in the
// common tasks the answer stays there or moves up by one, which is tested
// first. Otherwise it moves in doubling steps and bisects, so that a far
// answer costs a logarithmic search.
template <typename Predicate>
std::int32_t bottomRun(const std::int32_t* column, std::int32_t count, std::int32_t hint,
                       Predicate inBottom) {
  const std::int32_t start = hint < count ? hint : count;
  std::int32_t low;   // entries below low hold
  std::int32_t high;  // entries from high on fail
  if (start < count && inBottom(column[start])) {
    low = start + 1;
    if (low == count || !inBottom(column[low])) return low;
    std::int32_t step = 1;
    while (low + step - 1 < count && inBottom(column[low + step - 1])) {
      low += step;
      step *= 2;
    }
    high = low + step - 1 < count ? low + step - 1 : count;
  } else {
    high = start;
    if (high == 0 || inBottom(column[high - 1])) return high;
    std::int32_t step = 1;
    while (high - step >= 0 && !inBottom(column[high - step])) {
      high -= step;
      step *= 2;
    }
    low = high - step + 1 > 0 ? high - step + 1 : 0;
  }
  return static_cast<std::int32_t>(std::partition_point(column + low, column + high, inBottom) -
                                   column);
}

// Without wrapping, m(j, i) > M exactly when P[j] < P[i] - jointMass[i] - M.
// So the scan for a piece ending at i stops at the largest start j whose
// prefix lies below that bound, and its result is the least best time over
// one run of positions, stop+1..i-1. Two rising stacks give both: one over
// the prefixes of the starts, one over the best times.
void searchBestTimes(DrillTask& task) {
  RisingStack starts;  // starts 0..i-2 by mass prefix
  RisingStack times;   // positions 0..i-1 by best time
  std::int32_t startsBelow = 0;
  std::int32_t timesBefore = 0;
  // The range of the prefixes pushed, which bounds every piece mass.
  std::int64_t lowPrefix = task.massPrefix[0];
  std::int64_t highPrefix = task.massPrefix[0];
  push(times, 0, task.bestTime[0]);
  for (std::int32_t i = 1; i <= task.blockCount; ++i) {
    // Block i alone is taken without a mass test.
    std::int32_t least = task.bestTime[i - 1];
    if (i >= 2) {
      const std::int32_t prefix = task.massPrefix[i - 2];
      push(starts, i - 2, prefix);
      lowPrefix = prefix < lowPrefix ? prefix : lowPrefix;
      highPrefix = prefix > highPrefix ? prefix : highPrefix;
      const std::int64_t end = std::int64_t{task.massPrefix[i]} - task.jointMass[i];
      if (end - highPrefix < INT32_MIN || end - lowPrefix > INT32_MAX) {
        least = scannedLeastBestTime(task, i);
      } else {
        const std::int64_t bound = end - task.massLimit;
        startsBelow = bottomRun(starts.value, starts.count, startsBelow,
                                [bound](std::int32_t p) { return p < bound; });
        const std::int32_t from = startsBelow == 0 ? 0 : starts.position[startsBelow - 1] + 1;
        timesBefore = bottomRun(times.position, times.count, timesBefore,
                                [from](std::int32_t j) { return j < from; });
        least = times.value[timesBefore];
      }
    }
    task.bestTime[i] = wrappingAdd(least, task.drillTime[i]);
    push(times, i, task.bestTime[i]);
  }
}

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

// Then both ends of the run stop+1..i-1 only move up as i does: the stop by
// two pointers, the least best time by a window of positions whose best times
// rise from its front to its back.
void slideBestTimes(DrillTask& task) {
  std::int32_t window[maxBlocks + 1];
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

}  // namespace

void computeOptimalTime(DrillTask& task) {
  task.bestTime[0] = 0;
  if (piecesOnlyGrow(task)) {
    slideBestTimes(task);
  } else {
    searchBestTimes(task);
  }
  task.optimalTime = task.bestTime[task.blockCount];
}

}  // namespace drillcheck
