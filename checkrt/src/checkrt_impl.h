#pragma once
// The run-time library's own header: what its files share and nothing outside
// it uses (tests apart). Every cross-file internal is declared here once; the
// rest of each file stays in its anonymous namespace. It brings the public
// headers of the state, the reader and the arithmetic, so that the files
// implementing those include it in their place.

#include <cstddef>
#include <cstdint>

#include "checkrt/endings.h"
#include "checkrt/extended.h"
#include "checkrt/io_status.h"
#include "checkrt/short_text.h"
#include "checkrt/text_reader.h"
#include "platform/platform.h"

namespace checkrt {

// The text channel of the report channels: a 256-byte buffer, written out at
// each line end and in full pieces while a line is longer.

inline constexpr std::uint16_t channelBufferSize = 256;

enum class ChannelMode : std::uint8_t { closed, input, output };

struct Channel;
using WriteOutOperation = void (*)(Channel&);

struct Channel {
  platform::Handle handle = platform::noHandle;
  ChannelMode mode = ChannelMode::closed;
  char buffer[channelBufferSize] = {};
  std::uint16_t pending = 0;
  WriteOutOperation writeOut = nullptr;
  bool flushAtLineEnd = false;
};

void openChannel(Channel& channel, platform::Handle handle, ChannelMode mode);
// Both do nothing while IoStatus is non-zero.
void channelWrite(Channel& channel, const char* bytes, std::size_t size);
void channelEndLine(Channel& channel);

struct HostedPlace;

// The files readers opened and have not closed, so that a hosted run can
// close what its ending left open; checkers hold one at a time.
inline constexpr int openedHandleLimit = 8;

// The process-wide run-time state, one instance, set up before the main
// routine's first step.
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
// Splits the platform's command-line text where it hands over one (start-up
// step 3.3).
void splitPlatformCommandLine();
// The same on the given standard input, output and error handles.
void initialiseRunStateOn(const platform::Handle (&handles)[3], int argc, char** argv);

// Turns a trap into its run-time error; installed by the start-up.
void trapContinuation(platform::TrapKind kind, const void* location, void* const* frame,
                      const void* stackPointer);

// Marks where a hosted run's output reaches when its report begins.
void noteReportStart();

// The end of a hosted run's exit sequence: back to runHosted.
[[noreturn]] void returnToHost();

// Opens the file a hosted run gives its checker under `path`, as open opens a
// file; false when the run gives none of that name (or no run is hosted).
bool openHostedFile(TextReader& reader, const ShortText& path);

// Attaches an open handle to the reader, with the refill its kind needs.
void attachHandle(TextReader& reader, platform::Handle handle, bool characterDevice);

// Keeps a handle the run opened, so that a hosted run can close what its
// ending left open.
void rememberOpenedHandle(platform::Handle handle);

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

// The numbers of the run-time errors the library raises itself; the range
// check (201), which the programs raise too, and the floating-point overflow
// (205), which the tools around them look for, are in endings.h.
inline constexpr std::uint16_t errorDivisionByZero = 200;
inline constexpr std::uint16_t errorStackOverflow = 202;
inline constexpr std::uint16_t errorFloatUnderflow = 206;
inline constexpr std::uint16_t errorInvalidOperation = 207;
inline constexpr std::uint16_t errorIntegerOverflow = 215;
inline constexpr std::uint16_t errorAccessViolation = 216;
inline constexpr std::uint16_t errorOtherTrap = 217;

// The trap table: the run-time error of each kind of trap, the same on every
// platform.
struct TrapEntry {
  std::uint16_t number;
  bool resetsFloatingPoint;  // so that the report can still be formatted
};
TrapEntry trapEntry(platform::TrapKind kind);

// Writes the run-time error report of runState on the error-report channel:
// the error line, the location line, the back-trace and an empty line.
void writeErrorReport();

// The byte level under the TextReader operations.

// The two refill operations open chooses between. Both leave the bytes they
// obtained in the buffer, position 0, and set IoStatus on a read failure.
void refillWithOneRead(TextReader& reader);
void refillUntilFull(TextReader& reader);

// Bytes a hosted run holds as a file, and how far a reader has read them: the
// context of the reader's refill (TextReader::source).
struct MemoryInput {
  const char* bytes = nullptr;
  std::size_t size = 0;
  std::size_t at = 0;
};
void refillFromMemory(TextReader& reader);

// Refills an exhausted buffer; false when the data has ended.
inline bool byteAvailable(TextReader& reader) {
  if (reader.position == reader.count) reader.refill(reader);
  return reader.position < reader.count;
}

// Only after byteAvailable gave true.
inline char nextByte(const TextReader& reader) {
  return reader.buffer[reader.position];
}
inline void consumeByte(TextReader& reader) {
  ++reader.position;
}

// Counts the line end that a consumed byte makes: a line feed, a carriage
// return and line feed, or a carriage return alone. The flag carries a
// carriage return over to the byte after it.
inline void countLineEnd(TextReader& reader, char byte, bool& afterCarriageReturn) {
  if (byte == '\r' || (byte == '\n' && !afterCarriageReturn)) ++reader.lineEnds;
  afterCarriageReturn = byte == '\r';
}

// Tab, line feed, carriage return and blank, as one bit test.
inline bool isSeparator(char byte) {
  constexpr std::uint64_t separators = 1ull << '\t' | 1ull << '\n' | 1ull << '\r' | 1ull << ' ';
  const auto code = static_cast<unsigned char>(byte);
  return code <= ' ' && ((separators >> code) & 1u) != 0;
}

inline constexpr char endOfFileMark = 26;

// The common start of every operation: a pending code skips it, a closed
// reader sets 103. True when the operation may go on.
inline bool mayProceed(const TextReader& reader) {
  if (IoStatus != 0) return false;
  if (!reader.isOpen) {
    IoStatus = ioNotOpen;
    return false;
  }
  return true;
}

// The one step of narrow that each implementation of extended.h does in its
// own way: storing a value already known to be finite and within the double
// range.
struct DoubleStore {
  double value;
  bool invalid;  // an operand of no valid format (the x87 itself traps on it)
};
DoubleStore storeAsDouble(Extended v);

}  // namespace checkrt
