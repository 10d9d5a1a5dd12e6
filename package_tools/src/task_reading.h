#pragma once
// A checker's own task reading, run on a task file held in memory inside the
// run-time library's hosted run: every ending returns here with its code.

#include <cstdint>
#include <string>
#include <string_view>

#include "checkrt/frame.h"
#include "checkrt/text_reader.h"

namespace package_tools {

// How the checker's reading ended: exitCode is 0, or the run-time error's
// number (the reading never halts); readingNotRun when it could not be run.
inline constexpr std::uint16_t readingNotRun = 0xFFFF;
struct TaskReading {
  std::uint16_t exitCode = 0;
  checkrt::NumberPlace lastNumber;  // the last number read: the one that failed, when one did
};

// The reading opens the task as argument 1.
TaskReading readAsTheChecker(checkrt::MainRoutine reading, std::string_view task);

// The task with a token after its end that no number reading accepts. A
// reading that succeeds on the task but fails on this reached past the task's
// last token for a number, which the reader then gives as 0 without a fault:
// a number is missing.
std::string withTokenAfterEnd(std::string_view task);

// What a run-time error of a task reading means, in the organiser's terms.
std::string readingFault(std::uint16_t code);

// Where a number was read: "line L (the token T)", or the line where the file
// ends when no byte was left.
std::string numberPlace(const checkrt::NumberPlace& number);

}  // namespace package_tools
