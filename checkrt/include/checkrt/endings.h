#pragma once
// The endings a checker calls: halt, a run-time error, and checked I/O, which
// turns a pending IoStatus into one. The normal end is the main routine's
// return (frame.h).

#include <cstdint>

namespace checkrt {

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
