#pragma once
// Reading the answer file: L alone on line 1, exactly N+1 city numbers on
// line 2, nothing after it. Surplus text only warns; a short route line or a
// city number outside 1..N rejects the answer at once.

#include <cstdint>

#include "checkrt/cp850.h"
#include "checkrt/frame.h"
#include "checkrt/text_reader.h"
#include "report_lines.h"
#include "tour_state.h"

namespace tourcheck {

using checkrt::operator""_cp850;

// Ends the current line, warning first when anything but blanks stands on it.
[[gnu::always_inline]] inline void finishAnswerLine() {
  if (!checkrt::seekLineEnd(reader)) reportLine("Liigsed sümbolid rea lõpus"_cp850);
  checkrt::skipLine(reader);
  checkrt::ioCheck();
}

// L is only stored here: a value too large for a double stays held until the
// length evaluation's first real step, after the layout and route checks.
[[gnu::always_inline]] inline void readDeclaredLength() {
  declaredLength = checkrt::narrow(checkrt::readReal(reader));
  checkrt::ioCheck();
  finishAnswerLine();
}

// The number is tested as read, before the 16-bit store could alter it.
[[gnu::always_inline]] inline void readRoute() {
  for (std::int16_t i = 0; i <= cityCount; ++i) {
    if (checkrt::seekLineEnd(reader)) reject("Enneaegne rea lõpp"_cp850);
    const std::int32_t city = checkrt::readInteger(reader);
    checkrt::ioCheck();
    if (city < 1 || city > cityCount) reject("Lubamatu linn "_cp850, city);
    route[i] = static_cast<std::int16_t>(city);
  }
  finishAnswerLine();
}

[[gnu::always_inline]] inline void readAnswer(const checkrt::ShortText& path) {
  checkrt::open(reader, path);
  checkrt::ioCheck();
  readDeclaredLength();
  readRoute();
  const bool fileEnded = checkrt::atFileEnd(reader);
  checkrt::ioCheck();
  if (!fileEnded) reportLine("Liigsed read faili lõpus"_cp850);
  checkrt::close(reader);
  checkrt::ioCheck();
}

}  // namespace tourcheck
