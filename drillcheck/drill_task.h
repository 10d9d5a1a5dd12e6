#pragma once
// The drilling task: a row of blocks joined by joints, read from the task
// input file, and the least drilling time that leaves no piece above the
// mass limit.
//
// Hole positions run from 0 (the left rock end) to blockCount (the right
// end); positions 1..blockCount-1 are the joints. A piece between positions
// j < i holds blocks j+1..i and joints j+1..i-1.

#include <cstdint>

#include "checkrt/short_text.h"

namespace drillcheck {

inline constexpr std::int32_t maxBlocks = 1000;

// The tables are left uncleared: readTask and computeOptimalTime write every
// entry 0..blockCount that is read later, and clearing 24 KB would cost a
// third of a small task's run.
struct DrillTask {
  std::int32_t blockCount = 0;
  std::int32_t massLimit = 0;
  std::int32_t blockMass[maxBlocks + 1];  // 1..blockCount; entry 0 unused
  std::int32_t jointMass[maxBlocks + 1];  // entries 0 and blockCount are 0
  std::int32_t drillTime[maxBlocks + 1];  // entries 0 and blockCount are 0
  std::int32_t massPrefix[maxBlocks + 1];
  std::int32_t bestTime[maxBlocks + 1];
  std::int32_t optimalTime = 0;
};

// Reads the task under checked I/O: any read failure ends the program with
// its run-time error. A block count outside 0..maxBlocks ends it with
// run-time error 201 before any table entry is written.
[[gnu::noinline]] void readTask(DrillTask& task, const checkrt::ShortText& path);

// The mass of the piece between positions j < i.
std::int32_t pieceMass(const DrillTask& task, std::int32_t j, std::int32_t i);

// Fills bestTime for positions 0..blockCount and sets optimalTime.
[[gnu::noinline]] void computeOptimalTime(DrillTask& task);

// The start of the piece whose best time, plus drillTime[i], gives bestTime[i]
// (1 <= i <= blockCount), as the scan picks it: of the starts i-1 down to the
// first piece above the limit, the nearest with the least best time. It reads
// bestTime[0..i-1] only, so once the table is filled, the starts walked back
// from blockCount are the holes of the optimum the checker found.
std::int32_t bestStart(const DrillTask& task, std::int32_t i);

}  // namespace drillcheck
