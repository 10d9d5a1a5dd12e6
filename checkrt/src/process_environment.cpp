// The environment of a run that is the whole process: files opened by their
// paths, the report written to standard output, the executable's path as the
// program's name, and the process's exit as the end.

#include <cstddef>
#include <cstdint>

#include "channel.h"
#include "checkrt/io_status.h"
#include "checkrt/short_text.h"
#include "checkrt/text_reader.h"
#include "platform/platform.h"
#include "reader_sources.h"
#include "run_environment.h"
#include "run_state.h"

namespace checkrt {

namespace {

bool isStandardHandle(platform::Handle handle) {
  for (const platform::Handle standard : runState.standardHandles) {
    if (handle == standard) return true;
  }
  return false;
}

void closeUnlessStandard(TextReader& reader) {
  if (!isStandardHandle(reader.handle)) platform::closeHandle(reader.handle);
}

void openByPath(void*, TextReader& reader, const ShortText& path) {
  if (path.length == 0) {
    attachStandardInput(reader);
    return;
  }
  const platform::OpenResult result = openPathForReading(path);
  if (result.status != 0) {
    IoStatus = result.status;
    return;
  }
  attachHandle(reader, result.handle, result.characterDevice, closeUnlessStandard, nullptr);
}

// The path of the running executable; the first argument stands in where the
// kernel's record cannot be read (a sandbox without /proc). Read when asked
// for, since only the usage line needs it.
ShortText executablePath(void*) {
  char bytes[shortTextCapacity + 1];
  const std::size_t length = platform::executablePath(bytes, sizeof bytes);
  if (length > 0) return makeShortText({bytes, length});
  if (runState.argumentCount > 0 && runState.arguments[0] != nullptr) {
    return makeShortText(runState.arguments[0]);
  }
  return ShortText{};
}

__attribute__((noreturn)) void exitProcess(void*, std::uint16_t exitCode) {
  platform::removeTrapHandler();
  platform::exitProcess(exitCode);
}

}  // namespace

const RunEnvironment processEnvironment = {openByPath, writeOutToHandle, executablePath,
                                           exitProcess, nullptr};

}  // namespace checkrt
