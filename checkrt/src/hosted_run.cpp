// A checker's run inside another program, through an environment of its own:
// the report channels write out to the host's output, the files the run opens
// by the host's names are the host's streams, the program is named by the
// host's first argument, and the end jumps back to runHosted.

#include "checkrt/hosted_run.h"

#include <cerrno>
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "channel.h"
#include "checkrt/io_status.h"
#include "checkrt/short_text.h"
#include "checkrt/text_reader.h"
#include "exit_sequence.h"
#include "platform/platform.h"
#include "reader_sources.h"
#include "run_environment.h"
#include "run_state.h"
#include "trap_table.h"

namespace checkrt {

namespace {

// The files readers opened and have not closed, so that the run can close
// what its ending left open; checkers hold one at a time.
constexpr int openedHandleLimit = 8;

// Where the end returns to, and what the host gives the run. On Windows the C
// library's longjmp may unwind through frames it does not know (a trap's
// continuation); the compiler's own pair only restores the registers, which
// is all a run of plain records needs, since nothing on its frames has a
// destructor.
struct HostedState {
#if defined(_WIN32)
  void* registers[5];
#else
  std::jmp_buf registers;
#endif
  const HostedInput* files = nullptr;
  std::size_t fileCount = 0;
  HostedOutput output;
  MemoryInput memory[hostedInputLimit];
  platform::Handle openedHandles[openedHandleLimit] = {
      platform::noHandle, platform::noHandle, platform::noHandle, platform::noHandle,
      platform::noHandle, platform::noHandle, platform::noHandle, platform::noHandle};
  std::size_t written = 0;      // output bytes written out so far
  std::size_t reportStart = 0;  // written when the report began
  bool reported = false;
};

// In static storage, as one run is hosted at a time: a small stack is the
// run's own.
HostedState hosted;

HostedState& stateOf(void* context) {
  return *static_cast<HostedState*>(context);
}

void writeOutToHost(void* context, Channel& channel) {
  HostedState& state = stateOf(context);
  if (channel.pending > 0 && state.output.append != nullptr) {
    state.output.append(state.output.context, channel.buffer, channel.pending);
  }
  state.written += channel.pending;
  channel.pending = 0;
}

// The error report's channel marks where the report begins in the output.
void writeReportOutToHost(void* context, Channel& channel) {
  HostedState& state = stateOf(context);
  if (!state.reported) {
    state.reportStart = state.written;
    state.reported = true;
  }
  writeOutToHost(context, channel);
}

void discardWriteOut(void*, Channel& channel) {
  channel.pending = 0;
}

// A reader that an earlier run left open holds a handle that is no longer its
// own: the run closes only what it opened itself.
void closeIfTheRunOpenedIt(TextReader& reader) {
  for (platform::Handle& opened : stateOf(reader.source).openedHandles) {
    if (opened == reader.handle) {
      platform::closeHandle(opened);
      opened = platform::noHandle;
      return;
    }
  }
}

void rememberOpenedHandle(HostedState& state, platform::Handle handle) {
  for (platform::Handle& opened : state.openedHandles) {
    if (opened == platform::noHandle) {
      opened = handle;
      return;
    }
  }
}

void attachOpened(HostedState& state, TextReader& reader, const platform::OpenResult& result) {
  if (result.status != 0) {
    IoStatus = result.status;
    return;
  }
  rememberOpenedHandle(state, result.handle);
  attachHandle(reader, result.handle, result.characterDevice, closeIfTheRunOpenedIt, &state);
}

void closeWhatTheRunOpened(HostedState& state) {
  for (platform::Handle& opened : state.openedHandles) {
    if (opened != platform::noHandle) platform::closeHandle(opened);
    opened = platform::noHandle;
  }
}

bool namedBy(const HostedInput& file, const ShortText& path) {
  return !path.cut && std::strlen(file.name) == path.length &&
         std::memcmp(file.name, path.bytes, path.length) == 0;
}

// A name the host gives is its file; any other is opened as a process of the
// checker would open it.
void openByHostsName(void* context, TextReader& reader, const ShortText& path) {
  HostedState& state = stateOf(context);
  for (std::size_t i = 0; i < state.fileCount; ++i) {
    const HostedInput& file = state.files[i];
    if (!namedBy(file, path)) continue;
    if (file.path != nullptr) {
      attachOpened(state, reader, platform::openForReading(file.path));
    } else if (file.bytes != nullptr) {
      attachMemory(reader, state.memory[i]);
    } else {
      attachStandardInput(reader);
    }
    return;
  }
  if (path.length == 0) {
    attachStandardInput(reader);
  } else {
    attachOpened(state, reader, openPathForReading(path));
  }
}

// Named by the host, not by the host's executable.
ShortText nameTheHostGives(void*) {
  if (runState.argumentCount > 0 && runState.arguments[0] != nullptr) {
    return makeShortText(runState.arguments[0]);
  }
  return ShortText{};
}

#if defined(_WIN32)
#define CHECKRT_HOST_SETJMP(state) __builtin_setjmp((state).registers)
#define CHECKRT_HOST_LONGJMP(state) __builtin_longjmp((state).registers, 1)
#else
#define CHECKRT_HOST_SETJMP(state) setjmp((state).registers)
#define CHECKRT_HOST_LONGJMP(state) std::longjmp((state).registers, 1)
#endif

__attribute__((noreturn)) void returnToHost(void* context, std::uint16_t) {
  CHECKRT_HOST_LONGJMP(stateOf(context));
}

const RunEnvironment hostedEnvironment = {openByHostsName, writeOutToHost, nameTheHostGives,
                                          returnToHost, &hosted};

// Kept out of line, so that the frame it sets up, below runHosted's, bounds
// every back-trace of the run.
[[gnu::noinline]] void enterMainRoutine(MainRoutine mainRoutine, HostedState& state) {
  runState.stackTop = __builtin_frame_address(0);
  if (CHECKRT_HOST_SETJMP(state) == 0) {
    mainRoutine();
    exitSequence();
  }
}

void startRun(int argc, char** argv) {
  platform::resetFloatingPoint();
  initialiseRunStateOn({platform::standardHandle(0), platform::noHandle, platform::noHandle}, argc,
                       argv);
  runState.errorReport.writeOut = writeReportOutToHost;
  runState.standardError.writeOut = discardWriteOut;
}

}  // namespace

HostedRun runHosted(MainRoutine mainRoutine, int argc, char** argv, const HostedInput* files,
                    std::size_t fileCount, const HostedOutput& output) {
  const int hostErrno = errno;
  const std::uint16_t hostIoStatus = IoStatus;
  hosted = HostedState{};
  hosted.files = files;
  hosted.fileCount = fileCount < hostedInputLimit ? fileCount : hostedInputLimit;
  hosted.output = output;
  for (std::size_t i = 0; i < hosted.fileCount; ++i) {
    hosted.memory[i] = {files[i].bytes, files[i].size, 0};
  }
  const platform::FloatingPointState hostMode = platform::saveFloatingPoint();
  runState = RunState{};
  runState.environment = &hostedEnvironment;

  HostedRun run;
  const bool installed = platform::installTrapHandler(trapContinuation);
  if (installed) {
    startRun(argc, argv);
    enterMainRoutine(mainRoutine, hosted);
  }
  // First after the jump back: from here on a fault is the host's own.
  platform::restoreTrapHandling();
  if (installed) {
    run.ran = true;
    run.exitCode = runState.exitCode;
    run.errorNumber = runState.errorRaised ? runState.errorNumber : 0;
    run.lastNumber = runState.lastNumber;
    run.readFailure = runState.readFailure;
    run.reportStart = hosted.reported ? hosted.reportStart : hosted.written;
    closeWhatTheRunOpened(hosted);
  }
  runState = RunState{};
  platform::restoreFloatingPoint(hostMode);
  IoStatus = hostIoStatus;
  errno = hostErrno;
  return run;
}

}  // namespace checkrt
