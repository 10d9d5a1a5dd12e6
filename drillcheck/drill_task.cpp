#include "drill_task.h"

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

// Four 32-bit lanes: the scan below takes four piece starts at a time.
using Lanes = std::int32_t __attribute__((vector_size(16)));
using UnsignedLanes = std::uint32_t __attribute__((vector_size(16)));
using LaneHalves = std::uint64_t __attribute__((vector_size(16)));
constexpr std::int32_t laneCount = 4;

Lanes loadLanes(const std::int32_t* first) {
  Lanes lanes;
  std::memcpy(&lanes, first, sizeof lanes);
  return lanes;
}

// pieceMass for the starts first..first+3 of the pieces that end at i, with
// the same wrapping as one at a time.
Lanes pieceMasses(const DrillTask& task, std::int32_t first, std::int32_t i) {
  const auto end = static_cast<std::uint32_t>(wrappingSub(task.massPrefix[i], task.jointMass[i]));
  const auto starts = reinterpret_cast<UnsignedLanes>(loadLanes(&task.massPrefix[first]));
  return reinterpret_cast<Lanes>(end - starts);
}

// The least best time among the pieces that end at position i, scanning their
// starts j = i-2 down to 0 and stopping at the first piece above the limit.
// Only the least value matters, not which start gave it. Blocks of four starts
// are taken at once while none of them stops the scan; the block that holds
// the stop is scanned one by one.
std::int32_t leastBestTime(const DrillTask& task, std::int32_t i, std::int32_t least) {
  std::int32_t j = i - 2;
  Lanes leastLanes = {least, least, least, least};
  for (; j >= laneCount - 1; j -= laneCount) {
    const std::int32_t first = j - (laneCount - 1);
    const Lanes tooHeavy = pieceMasses(task, first, i) > task.massLimit;
    const auto halves = reinterpret_cast<LaneHalves>(tooHeavy);
    if ((halves[0] | halves[1]) != 0) break;
    const Lanes times = loadLanes(&task.bestTime[first]);
    leastLanes = times < leastLanes ? times : leastLanes;
  }
  for (int k = 0; k < laneCount; ++k) least = leastLanes[k] < least ? leastLanes[k] : least;
  for (; j >= 0; --j) {
    if (pieceMass(task, j, i) > task.massLimit) break;
    least = task.bestTime[j] < least ? task.bestTime[j] : least;
  }
  return least;
}

}  // namespace

void computeOptimalTime(DrillTask& task) {
  task.bestTime[0] = 0;
  for (std::int32_t i = 1; i <= task.blockCount; ++i) {
    // Block i alone is taken without a mass test. With masses of at least 0 a
    // piece only grows as its start falls, so the first piece above the limit
    // ends the scan.
    const std::int32_t least = leastBestTime(task, i, task.bestTime[i - 1]);
    task.bestTime[i] = wrappingAdd(least, task.drillTime[i]);
  }
  task.optimalTime = task.bestTime[task.blockCount];
}

}  // namespace drillcheck
