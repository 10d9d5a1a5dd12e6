#pragma once
// A checker's own task reading, run on a task file held in memory inside the
// run-time library's hosted run: every ending returns here with its code.

#include <cstdint>
#include <string>
#include <string_view>

#include "checkrt/frame.h"

namespace package_tools {

// The exit code the checker's reading ends with: 0, or the run-time error's
// number (the reading never halts); readingNotRun when it could not be run.
// The reading opens the task as argument 1.
inline constexpr std::uint16_t readingNotRun = 0xFFFF;
std::uint16_t readingExitCode(checkrt::MainRoutine reading, std::string_view task);

// The task with a token after its end that no number reading accepts. A
// reading that succeeds on the task but fails on this reached past the task's
// last token for a number, which the reader then gives as 0 without a fault:
// a number is missing.
std::string withTokenAfterEnd(std::string_view task);

// What a run-time error of a task reading means, in the organiser's terms.
std::string readingFault(std::uint16_t code);

}  // namespace package_tools
