#include "drill_task.h"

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

void computeOptimalTime(DrillTask& task) {
  task.bestTime[0] = 0;
  for (std::int32_t i = 1; i <= task.blockCount; ++i) {
    // Block i alone is taken without a mass test.
    std::int32_t best = i - 1;
    // With masses of at least 0 a piece only grows as j falls, so the first
    // piece above the limit ends the scan.
    for (std::int32_t j = i - 2; j >= 0; --j) {
      if (pieceMass(task, j, i) > task.massLimit) break;
      if (task.bestTime[j] < task.bestTime[best]) best = j;
    }
    task.bestTime[i] = wrappingAdd(task.bestTime[best], task.drillTime[i]);
  }
  task.optimalTime = task.bestTime[task.blockCount];
}

}  // namespace drillcheck
