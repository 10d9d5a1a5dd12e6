#pragma once
// Reading the task's input file: N, then one line of x and y per city. The
// file belongs to the task and is trusted, except that N must fit the tables.

#include <cstdint>

#include "checkrt/extended.h"
#include "checkrt/endings.h"
#include "checkrt/text_reader.h"
#include "tour_state.h"

namespace tourcheck {

// A count that does not fit the tables (or the 16-bit count) is refused before
// any table entry is written; a count of 0 or below leaves every answer to be
// rejected by the later checks.
[[gnu::always_inline]] inline void readCityCount() {
  const std::int32_t count = checkrt::readInteger(reader);
  checkrt::skipLine(reader);
  checkrt::ioCheck();
  if (count > maxCities || count < INT16_MIN) checkrt::RunError(checkrt::errorRangeCheck);
  cityCount = static_cast<std::int16_t>(count);
}

[[gnu::always_inline]] inline void readTaskInput(const checkrt::ShortText& path) {
  findings.stage = TourStage::taskInput;
  checkrt::open(reader, path);
  checkrt::ioCheck();
  readCityCount();
  for (std::int16_t k = 1; k <= cityCount; ++k) {
    cityX[k] = checkrt::narrow(checkrt::readReal(reader));
    cityY[k] = checkrt::narrow(checkrt::readReal(reader));
    checkrt::skipLine(reader);
    checkrt::ioCheck();
  }
  checkrt::close(reader);
  checkrt::ioCheck();
  findings.coordinateOverflowHeld = checkrt::realOverflowHeld();
}

}  // namespace tourcheck
