#include "checkrt/frame.h"

#include <cstdlib>

#include "checkrt_impl.h"
#include "command_line.h"

namespace checkrt {

namespace {

// The path of the running executable; the first argument stands in where the
// kernel's record cannot be read (a sandbox without /proc). Read when asked
// for, since only the usage line needs it.
ShortText programPath() {
  // A hosted run is named by its host, not by the host's executable.
  if (runState.host != nullptr) return makeShortText(runState.arguments[0]);
  char bytes[shortTextCapacity + 1];
  const std::size_t length = platform::executablePath(bytes, sizeof bytes);
  if (length > 0) return makeShortText({bytes, length});
  if (runState.argumentCount > 0 && runState.arguments[0] != nullptr) {
    return makeShortText(runState.arguments[0]);
  }
  return ShortText{};
}

constexpr std::uint16_t errorNoMemory = 203;

// Where the platform hands over one command-line text, the argument list is
// split from it, in one block that lives as long as the process. The channels
// are open by then, so a list that cannot be had is reported (203).
void splitPlatformCommandLine() {
  const char* text = platform::commandLineText();
  if (text == nullptr) return;
  const CommandLineSize size = splitCommandLine(text, nullptr, nullptr);
  const std::size_t entryBytes = (size.count + 1) * sizeof(char*);
  void* block = std::malloc(entryBytes + size.bytes);
  if (block == nullptr) RunError(errorNoMemory);
  char** const argv = static_cast<char**>(block);
  splitCommandLine(text, argv, static_cast<char*>(block) + entryBytes);
  argv[size.count] = nullptr;
  runState.argumentCount = static_cast<int>(size.count);
  runState.arguments = argv;
}

}  // namespace

void trapContinuation(platform::TrapKind kind, const void* location, void* const* frame,
                      const void* stackPointer) {
  const TrapEntry entry = trapEntry(kind);
  if (entry.resetsFloatingPoint) platform::resetFloatingPoint();
  raiseRunError(entry.number, location, frame, stackPointer);
}

void initialiseRunState(int argc, char** argv) {
  const platform::Handle handles[3] = {platform::standardHandle(0), platform::standardHandle(1),
                                       platform::standardHandle(2)};
  initialiseRunStateOn(handles, argc, argv);
}

void initialiseRunStateOn(const platform::Handle (&handles)[3], int argc, char** argv) {
  for (int i = 0; i < 3; ++i) runState.standardHandles[i] = handles[i];
  openChannel(runState.standardInput, runState.standardHandles[0], ChannelMode::input);
  openChannel(runState.consoleReport, runState.standardHandles[1], ChannelMode::output);
  openChannel(runState.errorReport, runState.standardHandles[1], ChannelMode::output);
  openChannel(runState.standardError, runState.standardHandles[2], ChannelMode::output);
  // Arguments that arrive split are the list; it only points at them.
  runState.argumentCount = argc;
  runState.arguments = argv;
  IoStatus = 0;
}

void runProgram(MainRoutine mainRoutine, int argc, char** argv) {
  // A process whose platform refuses the handler runs without it: a fault then
  // ends it the platform's way, as it would have before.
  platform::installTrapHandler(trapContinuation);
  platform::resetFloatingPoint();
  runState.stackTop = __builtin_frame_address(0);
  initialiseRunState(argc, argv);
  splitPlatformCommandLine();
  platform::checkrtEnterWithEmptyFrameLink(mainRoutine);
  exitSequence();
}

std::int32_t argCount() {
  return runState.argumentCount - 1;
}

ShortText argText(std::int32_t i) {
  if (i == 0) return programPath();
  if (i < 0 || i > argCount()) return ShortText{};
  return makeShortText(runState.arguments[i]);
}

void halt(std::uint8_t code) {
  runState.exitCode = code;
  exitSequence();
}

void RunError(std::uint16_t number) {
  raiseRunError(number, CHECKRT_CALLER_SITE());
}

void ioCheck() {
  if (IoStatus == 0) return;
  const std::uint16_t number = IoStatus;
  IoStatus = 0;
  raiseRunError(number, CHECKRT_CALLER_SITE());
}

void raiseRunError(std::uint16_t number, const void* location, void* const* frame,
                   const void* stackFloor) {
  // A fault while the report is written: the first error's number stands, and
  // so does the part of its report that was not yet written out.
  if (runState.exiting) {
    if (!runState.faultedWhileExiting && runState.errorReport.pending > 0) {
      runState.faultedWhileExiting = true;  // the write-out may be what faulted
      runState.errorReport.writeOut(runState.errorReport);
    }
    exitSequence();
  }
  runState.errorNumber = number;
  runState.exitCode = number;
  runState.errorLocation = location;
  runState.errorFrame = frame;
  runState.stackFloor = stackFloor;
  exitSequence();
}

void exitSequence() {
  if (!runState.exiting) {
    runState.exiting = true;
    if (runState.errorLocation != nullptr) {
      noteReportStart();
      writeErrorReport();
    }
  }
  platform::removeTrapHandler();
  if (runState.host != nullptr) returnToHost();
  platform::exitProcess(runState.exitCode);
}

}  // namespace checkrt
