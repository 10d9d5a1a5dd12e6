// The argument list: split from the platform's command-line text where it
// hands over one, and the texts argText gives.

#include "checkrt/arguments.h"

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

}  // namespace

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

std::int32_t argCount() {
  return runState.argumentCount - 1;
}

ShortText argText(std::int32_t i) {
  if (i == 0) return programPath();
  if (i < 0 || i > argCount()) return ShortText{};
  return makeShortText(runState.arguments[i]);
}

}  // namespace checkrt
