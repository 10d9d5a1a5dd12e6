#pragma once
// Reading the answer file: L alone on line 1, exactly N+1 city numbers on
// line 2, nothing after it. Surplus text only warns; a short route line or a
// city number outside 1..N rejects the answer at once.

#include <cstdint>

#include "checkrt/endings.h"
#include "checkrt/extended.h"
#include "checkrt/text_reader.h"
#include "report_lines.h"
#include "tour_state.h"

namespace tourcheck {

// Ends the current line, warning first when anything but blanks stands on it.
[[gnu::always_inline]] inline void finishAnswerLine(bool& surplus) {
  if (!checkrt::seekLineEnd(reader)) warnSurplusText(surplus);
  checkrt::skipLine(reader);
  checkrt::ioCheck();
}

// L is only stored here: a value too large for a double stays held until the
// length evaluation's first real step, after the layout and route checks.
[[gnu::always_inline]] inline void readDeclaredLength() {
  findings.stage = TourStage::declaredLength;
  findings.declaredLength = checkrt::narrow(checkrt::readReal(reader));
  findings.lengthToken = checkrt::lastNumberRead();
  findings.lengthToken.line = reader.lineEnds + 1;  // a token never spans a line end
  checkrt::ioCheck();
  finishAnswerLine(findings.surplusAfterLength);
}

// The number is tested as read, before the 16-bit store could alter it.
[[gnu::always_inline]] inline void readRoute() {
  findings.stage = TourStage::route;
  for (std::int16_t i = 0; i <= cityCount; ++i) {
    if (checkrt::seekLineEnd(reader)) reject(TourVerdict::shortRoute);
    const std::int32_t city = checkrt::readInteger(reader);
    checkrt::ioCheck();
    if (city < 1 || city > cityCount) reject(TourVerdict::invalidCity, city);
    route[i] = static_cast<std::int16_t>(city);
  }
  findings.stage = TourStage::answerEnd;
  finishAnswerLine(findings.surplusAfterRoute);
}

[[gnu::always_inline]] inline void readAnswer(const checkrt::ShortText& path) {
  findings.stage = TourStage::answerFile;
  checkrt::open(reader, path);
  checkrt::ioCheck();
  readDeclaredLength();
  readRoute();
  const bool fileEnded = checkrt::atFileEnd(reader);
  checkrt::ioCheck();
  if (!fileEnded) warnSurplusLines();
  checkrt::close(reader);
  checkrt::ioCheck();
}

}  // namespace tourcheck
