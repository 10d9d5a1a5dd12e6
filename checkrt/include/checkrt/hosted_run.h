#pragma once
// A checker's run inside another program, as an adapter makes it: the same
// start-up, main routine and endings as runProgram, but standard output is
// kept in memory and every ending returns here instead of ending the process.
// A run leaves nothing behind for the next one: files it left open are
// closed, the trap handler is removed, the floating-point mode is restored.

#include <cstddef>
#include <cstdint>

#include "checkrt/frame.h"

namespace checkrt {

// The run's standard input, which a checker reads through an empty path.
struct HostedInput {
  const char* path = nullptr;   // a file, opened as the reader opens files
  const char* bytes = nullptr;  // without a path: these bytes; neither: the process's input
  std::size_t size = 0;
  // Given every piece the run reads from it, in order, and a piece of size 0
  // each time a read finds the end of the data.
  void (*onRead)(void* context, const char* bytes, std::size_t size) = nullptr;
  void* context = nullptr;
};

// Both report channels' bytes, in the order they were written out.
struct HostedOutput {
  char* bytes = nullptr;
  std::size_t capacity = 0;
  std::size_t size = 0;
  bool cut = false;  // more was written than the capacity holds
};

struct HostedRun {
  // Non-zero: the input file could not be opened (its IoStatus code), and
  // the main routine was not run.
  std::uint16_t inputStatus = 0;
  // The code the process would have ended with: 0, halt's code, or the
  // run-time error's number.
  std::uint16_t exitCode = 0;
};

// argv[0] stands for the program's own path. Not reentrant: one run at a time.
HostedRun runHosted(MainRoutine mainRoutine, int argc, char** argv, const HostedInput& input,
                    HostedOutput& output);

}  // namespace checkrt
