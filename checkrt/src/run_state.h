#pragma once
// The process-wide run-time state, one instance, set up before the main
// routine's first step.

#include <cstdint>

#include "channel.h"
#include "checkrt/number_place.h"
#include "platform/platform.h"
#include "run_environment.h"

namespace checkrt {

struct RunState {
  std::uint16_t exitCode = 0;
  std::uint16_t errorNumber = 0;
  bool errorRaised = false;             // a report is written exactly when set
  const void* errorLocation = nullptr;  // null where the platform cannot tell it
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
  // Where the last number read stood: the one that failed, when one did.
  NumberPlace lastNumber;
  // The code of the last read that failed, which a failing conversion after
  // it overwrites in IoStatus; 0 when none did.
  std::uint16_t readFailure = 0;
  platform::Handle standardHandles[3] = {platform::noHandle, platform::noHandle,
                                         platform::noHandle};
  Channel standardInput;
  Channel consoleReport;
  Channel errorReport;
  Channel standardError;
  const RunEnvironment* environment = &processEnvironment;
};

// The one instance. Code outside the run-time library reaches it only through
// the accessors of the public headers.
extern RunState runState;

// Opens the four channels on the standard handles (start-up step 3), the
// report channels written out by the run's environment.
void initialiseRunState(int argc, char** argv);
// The same on the given standard input, output and error handles.
void initialiseRunStateOn(const platform::Handle (&handles)[3], int argc, char** argv);
// Splits the platform's command-line text where it hands over one (start-up
// step 3.3).
void splitPlatformCommandLine();

}  // namespace checkrt
