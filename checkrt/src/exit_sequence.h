#pragma once
// The common end of every ending: how a run-time error is raised and the exit
// sequence that follows it, halt and the normal end.

#include <cstdint>

namespace checkrt {

// The common end of RunError, ioCheck, held overflows and traps.
[[noreturn]] void raiseRunError(std::uint16_t number, const void* location, void* const* frame,
                                const void* stackFloor);

// The exit sequence shared by every ending: the report, then the end the
// run's environment gives.
[[noreturn]] void exitSequence();

// The frame of the routine that called the current one.
#define CHECKRT_CALLER_FRAME() (*static_cast<void* const* const*>(__builtin_frame_address(0)))

// The place in the caller right after the call to the current routine, the
// caller's frame, and the lowest frame the back-trace may read: where a
// run-time error raised by this routine is reported (raiseRunError's last three).
#define CHECKRT_CALLER_SITE() \
  __builtin_return_address(0), CHECKRT_CALLER_FRAME(), __builtin_frame_address(0)

}  // namespace checkrt
