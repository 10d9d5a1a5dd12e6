#pragma once
// The program frame: start-up, the argument list and the three endings.

#include <cstdint>

#include "checkrt/short_text.h"

namespace checkrt {

using MainRoutine = void (*)();

// Start-up (trap handlers, floating-point mode, channels, argument list,
// IoStatus 0), then the main routine, entered with an empty frame link so that
// a back-trace ends with it, then the normal end.
[[noreturn]] void runProgram(MainRoutine mainRoutine, int argc, char** argv);

// The number of arguments after the program's own; -1 for an empty vector.
std::int32_t argCount();
// Argument i (0 is the running executable's path), at most 255 bytes; an
// index outside 0..argCount() gives the empty text.
ShortText argText(std::int32_t i);

// Ends with exit code `code` and no report.
[[noreturn]] void halt(std::uint8_t code);

// Ends with the run-time error report and `number` as exit code; the report
// names the point right after this call and the calling routine's frame.
[[noreturn, gnu::noinline]] void RunError(std::uint16_t number);

// Checked I/O: a pending IoStatus n is cleared and raised as run-time error n,
// located right after this call in the caller.
[[gnu::noinline]] void ioCheck();

// The run-time error of a value outside its range, which a program raises
// itself as a range-check trap would.
inline constexpr std::uint16_t errorRangeCheck = 201;

// The run-time error of a real beyond the range of a double, which an answer
// or a task can cause.
inline constexpr std::uint16_t errorFloatOverflow = 205;

}  // namespace checkrt
