// A checker's run inside another program. The run's report channels write
// out to the host's output, the files it opens by the host's names are the
// host's streams, and every ending jumps back to runHosted.

#include "checkrt/hosted_run.h"

#include <cerrno>
#include <csetjmp>
#include <cstring>

#include "checkrt/io_status.h"
#include "checkrt_impl.h"

namespace checkrt {

// Where the endings return to, and what the host gives the run. On Windows
// the C library's longjmp may unwind through frames it does not know (a
// trap's continuation); the compiler's own pair only restores the registers,
// which is all a run of plain records needs, since nothing on its frames has
// a destructor.
struct HostedPlace {
#if defined(_WIN32)
  void* registers[5];
#else
  std::jmp_buf registers;
#endif
  const HostedInput* files = nullptr;
  std::size_t fileCount = 0;
  HostedOutput output;
  MemoryInput memory[hostedInputLimit];
  std::size_t written = 0;      // output bytes written out so far
  std::size_t reportStart = 0;  // written when the report began
  bool reported = false;
};

namespace {

void writeOutToHost(Channel& channel) {
  const HostedOutput& output = runState.host->output;
  if (channel.pending > 0 && output.append != nullptr) {
    output.append(output.context, channel.buffer, channel.pending);
  }
  runState.host->written += channel.pending;
  channel.pending = 0;
}

void discardWriteOut(Channel& channel) {
  channel.pending = 0;
}

bool namedBy(const HostedInput& file, const ShortText& path) {
  return !path.cut && std::strlen(file.name) == path.length &&
         std::memcmp(file.name, path.bytes, path.length) == 0;
}

void openHostedPath(TextReader& reader, const char* path) {
  const platform::OpenResult result = platform::openForReading(path);
  if (result.status != 0) {
    IoStatus = result.status;
    return;
  }
  rememberOpenedHandle(result.handle);
  attachHandle(reader, result.handle, result.characterDevice);
}

void openMemory(TextReader& reader, MemoryInput& memory) {
  memory.at = 0;
  reader.source = &memory;
  reader.refill = refillFromMemory;
  reader.isOpen = true;
}

void closeWhatTheRunOpened() {
  for (platform::Handle& opened : runState.openedHandles) {
    if (opened != platform::noHandle) platform::closeHandle(opened);
    opened = platform::noHandle;
  }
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

void startRun(int argc, char** argv) {
  platform::resetFloatingPoint();
  initialiseRunStateOn({platform::standardHandle(0), platform::noHandle, platform::noHandle}, argc,
                       argv);
  runState.consoleReport.writeOut = writeOutToHost;
  runState.errorReport.writeOut = writeOutToHost;
  runState.standardError.writeOut = discardWriteOut;
}

}  // namespace

bool openHostedFile(TextReader& reader, const ShortText& path) {
  HostedPlace* const host = runState.host;
  if (host == nullptr) return false;
  for (std::size_t i = 0; i < host->fileCount; ++i) {
    const HostedInput& file = host->files[i];
    if (!namedBy(file, path)) continue;
    if (file.path != nullptr) {
      openHostedPath(reader, file.path);
    } else if (file.bytes != nullptr) {
      openMemory(reader, host->memory[i]);
    } else {
      const platform::Handle input = runState.standardHandles[0];
      attachHandle(reader, input, platform::isCharacterDevice(input));
    }
    return true;
  }
  return false;
}

void noteReportStart() {
  HostedPlace* const host = runState.host;
  if (host == nullptr) return;
  host->reportStart = host->written;
  host->reported = true;
}

void returnToHost() {
  CHECKRT_HOST_LONGJMP(*runState.host);
}

HostedRun runHosted(MainRoutine mainRoutine, int argc, char** argv, const HostedInput* files,
                    std::size_t fileCount, const HostedOutput& output) {
  const int hostErrno = errno;
  // In static storage, as one run is hosted at a time: a small stack is the
  // run's own.
  static HostedPlace place;
  place = HostedPlace{};
  place.files = files;
  place.fileCount = fileCount < hostedInputLimit ? fileCount : hostedInputLimit;
  place.output = output;
  for (std::size_t i = 0; i < place.fileCount; ++i) {
    place.memory[i] = {files[i].bytes, files[i].size, 0};
  }
  const platform::FloatingPointState hostMode = platform::saveFloatingPoint();
  runState = RunState{};
  runState.host = &place;

  HostedRun run;
  if (platform::installTrapHandler(trapContinuation)) {
    startRun(argc, argv);
    enterMainRoutine(mainRoutine, place);
    run.ran = true;
    run.exitCode = runState.exitCode;
    run.errorNumber = runState.errorRaised ? runState.errorNumber : 0;
    run.lastNumber = runState.lastNumber;
    run.readFailure = runState.readFailure;
    run.reportStart = place.reported ? place.reportStart : place.written;
    closeWhatTheRunOpened();
  }
  IoStatus = 0;
  runState = RunState{};
  platform::restoreTrapHandling();
  platform::restoreFloatingPoint(hostMode);
  errno = hostErrno;
  return run;
}

}  // namespace checkrt
