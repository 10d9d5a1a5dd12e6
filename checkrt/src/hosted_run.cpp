// A checker's run inside another program. The run's standard handles are
// stand-ins that the system-call table, swapped for the run, serves from
// memory; every ending jumps back to runHosted.

#include "checkrt/hosted_run.h"

#include <csetjmp>

#include "checkrt/io_status.h"
#include "checkrt_impl.h"

namespace checkrt {

// Where the endings return to. On Windows the C library's longjmp may unwind
// through frames it does not know (a trap's continuation); the compiler's
// own pair only restores the registers, which is all a run of plain records
// needs, since nothing on its frames has a destructor.
struct HostedPlace {
#if defined(_WIN32)
  void* registers[5];
#else
  std::jmp_buf registers;
#endif
};

namespace {

// Odd values far above any descriptor: no platform hands them out, and its
// calls refuse them.
constexpr platform::Handle memoryInput = 0x7FFFFF01;
constexpr platform::Handle memoryOutput = 0x7FFFFF03;
constexpr platform::Handle discardedOutput = 0x7FFFFF05;

struct Streams {
  const HostedInput* input = nullptr;
  platform::Handle inputHandle = platform::noHandle;
  std::size_t inputAt = 0;
  HostedOutput* output = nullptr;
  platform::SystemCalls platformCalls{};
};
Streams streams;

platform::TransferResult readMemory(char* bytes, std::size_t size) {
  const std::size_t left = streams.input->size - streams.inputAt;
  const std::size_t count = size < left ? size : left;
  for (std::size_t i = 0; i < count; ++i) bytes[i] = streams.input->bytes[streams.inputAt + i];
  streams.inputAt += count;
  return {count, 0};
}

platform::TransferResult hostedRead(platform::Handle handle, char* bytes, std::size_t size) {
  const platform::TransferResult result = handle == memoryInput
                                              ? readMemory(bytes, size)
                                              : streams.platformCalls.readSome(handle, bytes, size);
  const HostedInput& input = *streams.input;
  if (handle == streams.inputHandle && result.status == 0 && input.onRead != nullptr) {
    input.onRead(input.context, bytes, result.count);
  }
  return result;
}

// Output beyond the capacity is counted as written, so that the checker goes
// on exactly as it would with a real standard output; the host sees the cut.
platform::TransferResult hostedWrite(platform::Handle handle, const char* bytes, std::size_t size) {
  if (handle == discardedOutput) return {size, 0};
  if (handle != memoryOutput) return streams.platformCalls.writeSome(handle, bytes, size);
  HostedOutput& output = *streams.output;
  for (std::size_t i = 0; i < size; ++i) {
    if (output.size == output.capacity) {
      output.cut = true;
      break;
    }
    output.bytes[output.size++] = bytes[i];
  }
  return {size, 0};
}

// The run's standard input handle; noHandle with a status when its file
// cannot be opened.
platform::OpenResult openInput(const HostedInput& input) {
  if (input.path != nullptr) return platform::openForReading(input.path);
  if (input.bytes != nullptr) return {memoryInput, 0, false};
  return {platform::standardHandle(0), 0, false};
}

void closeWhatTheRunOpened() {
  for (platform::Handle& opened : runState.openedHandles) {
    if (opened != platform::noHandle) platform::closeHandle(opened);
    opened = platform::noHandle;
  }
  if (streams.input->path != nullptr) platform::closeHandle(streams.inputHandle);
}

#if defined(_WIN32)
#define CHECKRT_HOST_SETJMP(place) __builtin_setjmp((place).registers)
#define CHECKRT_HOST_LONGJMP(place) __builtin_longjmp((place).registers, 1)
#else
#define CHECKRT_HOST_SETJMP(place) setjmp((place).registers)
#define CHECKRT_HOST_LONGJMP(place) std::longjmp((place).registers, 1)
#endif

// Kept out of line, so that the frame it sets up, below runHosted's, bounds
// every back-trace of the run.
[[gnu::noinline]] void enterMainRoutine(MainRoutine mainRoutine, HostedPlace& place) {
  runState.stackTop = __builtin_frame_address(0);
  if (CHECKRT_HOST_SETJMP(place) == 0) {
    mainRoutine();
    exitSequence();
  }
}

}  // namespace

void returnToHost() {
  CHECKRT_HOST_LONGJMP(*runState.host);
}

HostedRun runHosted(MainRoutine mainRoutine, int argc, char** argv, const HostedInput& input,
                    HostedOutput& output) {
  HostedRun run;
  const platform::OpenResult opened = openInput(input);
  if (opened.status != 0) {
    run.inputStatus = opened.status;
    return run;
  }
  streams = Streams{&input, opened.handle, 0, &output, platform::systemCalls};
  platform::systemCalls = {hostedRead, hostedWrite};
  const platform::FloatingPointState hostMode = platform::saveFloatingPoint();

  HostedPlace place;
  runState = RunState{};
  runState.host = &place;
  platform::installTrapHandler(trapContinuation);
  platform::resetFloatingPoint();
  initialiseRunStateOn({opened.handle, memoryOutput, discardedOutput}, argc, argv);
  enterMainRoutine(mainRoutine, place);

  run.exitCode = runState.exitCode;
  closeWhatTheRunOpened();
  IoStatus = 0;
  runState = RunState{};
  platform::systemCalls = streams.platformCalls;
  platform::restoreFloatingPoint(hostMode);
  return run;
}

}  // namespace checkrt
