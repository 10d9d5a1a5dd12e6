// The argument list: split from the platform's command-line text where it
// hands over one, and the texts argText gives; the program's own name is the
// run environment's.

#include "checkrt/arguments.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "checkrt/endings.h"
#include "checkrt/short_text.h"
#include "command_line.h"
#include "platform/platform.h"
#include "run_environment.h"
#include "run_state.h"

namespace checkrt {

namespace {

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
  if (i == 0) {
    const RunEnvironment& environment = *runState.environment;
    return environment.programName(environment.context);
  }
  if (i < 0 || i > argCount()) return ShortText{};
  return makeShortText(runState.arguments[i]);
}

}  // namespace checkrt
