#pragma once
// The checker's program-wide data: the task's cities, filled from the input
// file, the answer's route, and the record of what the checker found, which
// holds the answer's claim L and the tour's length T; the later phases judge
// them.

#include <cstdint>

#include "checkrt/extended.h"
#include "checkrt/text_reader.h"
#include "tour_findings.h"

namespace tourcheck {

inline constexpr std::int16_t maxCities = 100;

// One reader for both files: the input file, then, once it is closed, the
// answer file.
extern checkrt::TextReader reader;

// N as the input file gives it: trusted to lie in 1..100, refused above.
extern std::int16_t cityCount;
// Indexed 1..100 as the task numbers its cities; entry 0 is never used.
extern double cityX[maxCities + 1];
extern double cityY[maxCities + 1];

// The answer's city numbers, entries 0..cityCount; each lies in 1..cityCount.
extern std::int16_t route[maxCities + 1];

// What the checker found, declaredLength (L) and tourLength (T) among it.
extern TourFindings findings;

// Gives the data above its initial values. A program starts with them; a run
// hosted by another program, after an earlier run, must start with them too,
// since the checks rely on them (a negative N reads no route number, and
// route[0] must then still be 0).
void resetTourState();

// The relative tolerance 1e-5, held as the extended value nearest to it.
extern const checkrt::Extended lengthTolerance;

}  // namespace tourcheck
