// Attaching a reader to where its bytes come from: a handle, the standard
// input, or bytes in memory.

#include "reader_sources.h"

#include <cstddef>

#include "checkrt/io_status.h"
#include "checkrt/short_text.h"
#include "checkrt/text_reader.h"
#include "platform/platform.h"
#include "run_state.h"

namespace checkrt {

platform::OpenResult openPathForReading(const ShortText& path) {
  if (path.cut) return {platform::noHandle, ioFilenameTooLong, false};
  // One byte beyond the capacity leaves room for the terminating zero, even after a path that
  // fills it.
  char name[shortTextCapacity + 1];
  for (std::size_t i = 0; i < path.length; ++i) name[i] = path.bytes[i];
  name[path.length] = '\0';
  return platform::openForReading(name);
}

// The buffer's position and count stay as they are; byteAvailable refills only when the two are
// equal, so a reader must arrive with nothing left unread.
void attachHandle(TextReader& reader, platform::Handle handle, bool characterDevice,
                  ReleaseOperation release, void* context) {
  reader.handle = handle;
  reader.refill = characterDevice ? refillWithOneRead : refillUntilFull;
  reader.release = release;
  reader.source = context;
  reader.isOpen = true;
}

void attachStandardInput(TextReader& reader) {
  const platform::Handle input = runState.standardHandles[0];
  attachHandle(reader, input, platform::isCharacterDevice(input), keepSource, nullptr);
}

void attachMemory(TextReader& reader, MemoryInput& memory) {
  // Rewound, so that the same MemoryInput can be attached again.
  memory.at = 0;
  reader.refill = refillFromMemory;
  reader.release = keepSource;
  // Only the address is kept, so memory must outlive the reader's use of it.
  reader.source = &memory;
  reader.isOpen = true;
}

void keepSource(TextReader&) {}

}  // namespace checkrt
