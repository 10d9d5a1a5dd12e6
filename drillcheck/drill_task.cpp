#include "drill_task.h"

#include <algorithm>
#include <climits>
#include <cstring>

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
// j = i-2 down to 0 until the first piece above the limit. It stands where a
// piece mass may wrap, which the search below does not model.
std::int32_t scannedLeastBestTime(const DrillTask& task, std::int32_t i) {
  std::int32_t least = task.bestTime[i - 1];
  for (std::int32_t j = i - 2; j >= 0; --j) {
    if (pieceMass(task, j, i) > task.massLimit) break;
    least = task.bestTime[j] < least ? task.bestTime[j] : least;
  }
  return least;
}

// The first nearStarts starts of that scan, i-2 down to i-1-nearStarts, which
// is where it stops in most tasks: true when it ended among them, with `least`
// lowered to their least. Eight piece masses are tested at once first; only
// when one is above the limit are they taken one by one.
constexpr std::int32_t nearStarts = 8;

// Four 32-bit lanes, the width every x86-64 processor has.
using Lanes = std::int32_t __attribute__((vector_size(16)));
using UnsignedLanes = std::uint32_t __attribute__((vector_size(16)));

// pieceMass for four starts from `first` up, with the same wrapping, tested
// against the limit.
Lanes aboveLimit(const DrillTask& task, std::int32_t first, std::uint32_t end) {
  UnsignedLanes starts;
  std::memcpy(&starts, &task.massPrefix[first], sizeof starts);
  return reinterpret_cast<Lanes>(end - starts) > task.massLimit;
}

bool anyAboveLimit(const DrillTask& task, std::int32_t i) {
  const auto end = static_cast<std::uint32_t>(wrappingSub(task.massPrefix[i], task.jointMass[i]));
  const std::int32_t first = i - 1 - nearStarts;
  const Lanes above = aboveLimit(task, first, end) | aboveLimit(task, first + 4, end);
  std::uint64_t halves[2];
  std::memcpy(halves, &above, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

bool scanNearStarts(const DrillTask& task, std::int32_t i, std::int32_t& least) {
  if (i - 1 - nearStarts >= 0 && !anyAboveLimit(task, i)) return false;
  for (std::int32_t j = i - 2; j >= 0; --j) {
    if (pieceMass(task, j, i) > task.massLimit) return true;
    least = task.bestTime[j] < least ? task.bestTime[j] : least;
  }
  return true;
}

// Positions whose values in a table rise strictly from the bottom of the stack
// to its top: pushing a position first drops every one whose value is not
// below the new one. So the stack holds the positions that no later position
// undercuts, the only ones a search from the top end can stop at.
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

// The number of leading entries of a stack's column (its positions or its
// values) that satisfy `inBottom`, which holds for a bottom run and fails
// above it. Tried at the bottom first, then from the top in doubling steps:
// the scan's stop lies near one of the ends in the common tasks, and this
// costs a few probes there and a logarithmic search anywhere.
template <typename Predicate>
std::int32_t bottomRun(const std::int32_t* column, std::int32_t count, Predicate inBottom) {
  const std::int32_t* first = column;
  const std::int32_t* last = column + count;
  if (first == last || !inBottom(*first)) return 0;
  const std::int32_t* high = last;  // [high, last) fails
  const std::int32_t* low = first;  // *low holds
  for (std::ptrdiff_t step = 1; last - first > step; step *= 2) {
    const std::int32_t* probe = last - step;
    if (inBottom(*probe)) {
      low = probe;
      break;
    }
    high = probe;
  }
  return static_cast<std::int32_t>(std::partition_point(low + 1, high, inBottom) - first);
}

// The start where the scan for a piece ending at i stops: the largest start
// pushed whose piece is too heavy, or -1 when none is. Without wrapping,
// m(j, i) > M exactly when P[j] < P[i] - jointMass[i] - M, so it is the
// topmost stacked prefix below that bound.
std::int32_t stopStart(const RisingStack& starts, std::int64_t bound) {
  const std::int32_t below =
      bottomRun(starts.value, starts.count, [&](std::int32_t prefix) { return prefix < bound; });
  return below == 0 ? -1 : starts.position[below - 1];
}

// The least best time of positions from..top, where top was pushed last: the
// value of the lowest stacked position at or after from.
std::int32_t leastBestTimeFrom(const RisingStack& times, std::int32_t from) {
  return times
      .value[bottomRun(times.position, times.count, [&](std::int32_t j) { return j < from; })];
}

// What the search beyond the near starts needs, brought up to date only when
// a scan gets that far: the two stacks, and the range of the prefixes pushed
// as starts, which bounds every piece mass that ends at a position.
struct FarSearch {
  RisingStack starts;  // starts 0..startsPushed-1 by mass prefix
  RisingStack times;   // positions 0..timesPushed-1 by best time
  std::int32_t startsPushed = 0;
  std::int32_t timesPushed = 0;
  std::int64_t lowPrefix = 0;
  std::int64_t highPrefix = 0;
};

void catchUp(FarSearch& search, const DrillTask& task, std::int32_t i) {
  std::int32_t start = search.startsPushed;
  std::int64_t low = search.lowPrefix;
  std::int64_t high = search.highPrefix;
  for (; start <= i - 2; ++start) {
    const std::int32_t prefix = task.massPrefix[start];
    push(search.starts, start, prefix);
    low = prefix < low ? prefix : low;
    high = prefix > high ? prefix : high;
  }
  search.startsPushed = start;
  search.lowPrefix = low;
  search.highPrefix = high;
  std::int32_t at = search.timesPushed;
  for (; at <= i - 1; ++at) push(search.times, at, task.bestTime[at]);
  search.timesPushed = at;
}

// The least best time for a piece ending at i over all the starts the scan
// passes: those of stop+1..i-1, a single run of positions.
std::int32_t farLeastBestTime(FarSearch& search, const DrillTask& task, std::int32_t i) {
  catchUp(search, task, i);
  const std::int64_t end = std::int64_t{task.massPrefix[i]} - task.jointMass[i];
  if (end - search.highPrefix < INT32_MIN || end - search.lowPrefix > INT32_MAX) {
    return scannedLeastBestTime(task, i);
  }
  const std::int32_t stop = stopStart(search.starts, end - task.massLimit);
  return leastBestTimeFrom(search.times, stop + 1);
}

}  // namespace

// The scan stops within a few starts in most tasks and is taken literally
// there. Beyond them, two stacks give its result in logarithmic time: one over
// the prefixes finds the stop, one over the best times the least value.
void computeOptimalTime(DrillTask& task) {
  FarSearch search;
  task.bestTime[0] = 0;
  for (std::int32_t i = 1; i <= task.blockCount; ++i) {
    // Block i alone is taken without a mass test.
    std::int32_t least = task.bestTime[i - 1];
    if (!scanNearStarts(task, i, least)) least = farLeastBestTime(search, task, i);
    task.bestTime[i] = wrappingAdd(least, task.drillTime[i]);
  }
  task.optimalTime = task.bestTime[task.blockCount];
}

}  // namespace drillcheck
