#pragma once
// The process-wide run-time state, one instance, set up before the main
// routine's first step.

#include <cstdint>

#include "channel.h"
#include "checkrt/short_text.h"
#include "platform/platform.h"

namespace checkrt {

struct HostedPlace;

// The files readers opened and have not closed, so that a hosted run can
// close what its ending left open; checkers hold one at a time.
inline constexpr int openedHandleLimit = 8;

struct RunState {
  std::uint16_t exitCode = 0;
  std::uint16_t errorNumber = 0;
  const void* errorLocation = nullptr;  // a report is written exactly when set
  void* const* errorFrame = nullptr;
  // The lowest stack address a frame of the failing routine can have, and the
  // frame of the start-up: the back-trace never reads outside them.
  const void* stackFloor = nullptr;
  const void* stackTop = nullptr;
  int argumentCount = 0;
  char** arguments = nullptr;
  // Set once the exit sequence has begun: a fault while the report is written
  // must not start a second one.
  bool exiting = false;
  bool faultedWhileExiting = false;
  // A value too large for a double was stored; the next real step raises it.
  bool realOverflowHeld = false;
  platform::Handle standardHandles[3] = {platform::noHandle, platform::noHandle,
                                         platform::noHandle};
  Channel standardInput;
  Channel consoleReport;
  Channel errorReport;
  Channel standardError;
  // Set while the run is hosted by another program: the endings return there.
  HostedPlace* host = nullptr;
  platform::Handle openedHandles[openedHandleLimit] = {
      platform::noHandle, platform::noHandle, platform::noHandle, platform::noHandle,
      platform::noHandle, platform::noHandle, platform::noHandle, platform::noHandle};
};

// The one instance. Code outside the run-time library reaches it only through
// the accessors of the public headers.
extern RunState runState;

// Opens the four channels on the standard handles (start-up step 3).
void initialiseRunState(int argc, char** argv);
// The same on the given standard input, output and error handles.
void initialiseRunStateOn(const platform::Handle (&handles)[3], int argc, char** argv);

// Turns a trap into its run-time error; installed by the start-up.
void trapContinuation(platform::TrapKind kind, const void* location, void* const* frame,
                      const void* stackPointer);

// The end of a hosted run's exit sequence: back to runHosted.
[[noreturn]] void returnToHost();

// The common end of RunError, ioCheck, held overflows and traps.
[[noreturn]] void raiseRunError(std::uint16_t number, const void* location, void* const* frame,
                                const void* stackFloor);

// The exit sequence shared by every ending.
[[noreturn]] void exitSequence();

// The frame of the routine that called the current one.
#define CHECKRT_CALLER_FRAME() (*static_cast<void* const* const*>(__builtin_frame_address(0)))

// The place in the caller right after the call to the current routine, the
// caller's frame, and the lowest frame the back-trace may read: where a
// run-time error raised by this routine is reported (raiseRunError's last three).
#define CHECKRT_CALLER_SITE() \
  __builtin_return_address(0), CHECKRT_CALLER_FRAME(), __builtin_frame_address(0)

}  // namespace checkrt
