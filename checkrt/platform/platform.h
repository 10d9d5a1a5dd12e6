#pragma once
// The platform layer: the only code that knows the operating system. The rest
// of the run-time library sees handles, byte counts and IoStatus codes.

#include <cfenv>
#include <cstddef>
#include <cstdint>

namespace checkrt::platform {

// A file descriptor or a Win32 handle; -1 is neither.
using Handle = std::intptr_t;
inline constexpr Handle noHandle = -1;

// status is 0 on success, else the IoStatus code of the OS reason.
struct OpenResult {
  Handle handle;
  std::uint16_t status;
  bool characterDevice;  // what isCharacterDevice would say of the handle
};
struct TransferResult {
  std::size_t count;
  std::uint16_t status;
};

// The system's own answer to an open: a handle, or noHandle and the system's
// error number (errno; GetLastError), which openForReading maps to IoStatus.
struct SystemOpen {
  Handle handle;
  std::uint32_t error;
};
enum class HandleKind : std::uint8_t { file, folder, characterDevice };

// The calls whose failures the reader and the report must survive, kept in a
// table so that a test can put a failing or short-counting stand-in in place.
struct SystemCalls {
  // One read of at most size bytes; count 0 with status 0 is the end of the data.
  TransferResult (*readSome)(Handle handle, char* bytes, std::size_t size);
  // One write of at most size bytes.
  TransferResult (*writeSome)(Handle handle, const char* bytes, std::size_t size);
  // Opens name for reading, relative to the folder `in` (noHandle: the current
  // folder, as a plain open); asFolder opens a folder to look names up in.
  SystemOpen (*open)(Handle in, const char* name, bool asFolder);
  // What an open handle is; a file when the system cannot say.
  HandleKind (*kind)(Handle handle);
  void (*close)(Handle handle);
};
extern SystemCalls systemCalls;

Handle standardHandle(int index);  // 0 input, 1 output, 2 error
// Opens an existing file for reading; a folder fails here, as with no access.
OpenResult openForReading(const char* path);
void closeHandle(Handle handle);
bool isCharacterDevice(Handle handle);

// The command-line text where the platform hands the program one; null where
// the arguments arrive split.
const char* commandLineText();

// The path of the running executable as the kernel records it; 0 when it
// cannot be read. Writes at most capacity bytes; returns the full length.
std::size_t executablePath(char* bytes, std::size_t capacity);

// The kinds of trap the run-time library knows. The platform names the kind of
// a fault; the library's trap table gives its run-time error and whether the
// floating-point unit is reset first. A fault of no kind here is left to the
// platform, which ends the process in its own way.
enum class TrapKind : std::uint8_t {
  integerDivideByZero,
  floatDivideByZero,
  arrayBoundsExceeded,
  stackOverflow,
  floatOverflow,
  floatUnderflow,
  floatInvalidOperation,
  floatStackCheck,
  integerOverflow,
  accessViolation,
  floatDenormalOperand,
  singleStep,
  inPageError,
  illegalInstruction,
  privilegedInstruction,
};

// Continues a trap as a run-time error at `location` (the faulting
// instruction), with `frame` as error frame; it does not return.
using TrapContinuation = void (*)(TrapKind kind, const void* location, void* const* frame,
                                  const void* stackPointer);
// Installs the handler in place of what the process had, which it keeps;
// false when the platform refuses a part of it, so that a fault could end the
// process unreported.
bool installTrapHandler(TrapContinuation continuation);
// The last step before exitProcess, which alone follows it; a run inside
// another program ends with restoreTrapHandling instead.
void removeTrapHandler();
// Gives back what installTrapHandler replaced: a run inside another program
// leaves that program's own handling as it found it.
void restoreTrapHandling();

[[noreturn]] void exitProcess(std::uint16_t code);

// x87 control: reset the unit and load the start-up control word.
inline constexpr std::uint16_t startupControlWord = 0x1332;
void resetFloatingPoint();
std::uint16_t floatingPointControlWord();

// What a host program had before a hosted run, given back after it with no
// exception pending: its whole floating-point environment (on x86 the x87
// and the SSE control and status), and the integer-code steps' control word.
struct FloatingPointState {
  std::fenv_t environment;
  std::uint16_t controlWord;
};
FloatingPointState saveFloatingPoint();
void restoreFloatingPoint(FloatingPointState state);

// Calls routine with a zero saved-frame link, so a frame walk stops at it.
extern "C" void checkrtEnterWithEmptyFrameLink(void (*routine)());

}  // namespace checkrt::platform
