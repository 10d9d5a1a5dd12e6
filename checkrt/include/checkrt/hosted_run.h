#pragma once
// A checker's run inside another program, as the adapters and the package
// tools make it: the same start-up, main routine and endings as runProgram,
// but the files the run opens by name and its standard output are streams the
// host gives, each with its own operations, and every ending returns here
// instead of ending the process. A run leaves the host as it found it: the
// files it opened are closed, and the trap handling (signal actions, mask and
// alternate stack), the floating-point environment, errno and IoStatus are
// given back. The run's IoStatus is its own: it begins with none pending,
// whatever the host's, and a code still pending when it ends (a failed read
// never taken, or one a run-time error left) ends with it.

#include <cstddef>
#include <cstdint>

#include "checkrt/frame.h"
#include "checkrt/number_place.h"

namespace checkrt {

// A file the run opens by a name: the file at `path`, opened when the run
// opens it (any path the system can open, as it is given: not cut to the
// length of a checker's own argument); without one, the host's bytes; with
// neither, the host process's standard input.
struct HostedInput {
  const char* name = "";  // the path the checker opens it by; "" is its standard input
  const char* path = nullptr;
  const char* bytes = nullptr;
  std::size_t size = 0;
};

// The files of one run; a run gives at most this many.
inline constexpr std::size_t hostedInputLimit = 4;

// The run's standard output: the bytes of both report channels, in the order
// they are written out. Every byte counts as written, so that the checker goes
// on as with a real standard output; what of them the host keeps is its own
// affair.
struct HostedOutput {
  void (*append)(void* context, const char* bytes, std::size_t size) = nullptr;
  void* context = nullptr;
};

struct HostedRun {
  // False when the trap handler could not be installed (the platform refused
  // it): the main routine was not run, since a fault would end the host.
  bool ran = false;
  // The code the process would have ended with: 0, halt's code, or the
  // run-time error's number.
  std::uint16_t exitCode = 0;
  std::uint16_t errorNumber = 0;  // the run-time error; 0 when there was none
  NumberPlace lastNumber;         // the last number read: the one that failed, when one did
  // The code of the last read of a file that failed, which a number read
  // reports as a malformed number (106) in the run; 0 when none failed.
  std::uint16_t readFailure = 0;
  // The output bytes written before the run-time error report; all of them
  // when there is none.
  std::size_t reportStart = 0;
};

// argv[0] stands for the program's own path. Not reentrant: one run at a time.
HostedRun runHosted(MainRoutine mainRoutine, int argc, char** argv, const HostedInput* files,
                    std::size_t fileCount, const HostedOutput& output);

}  // namespace checkrt
