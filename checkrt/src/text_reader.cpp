// Opening and closing a TextReader, and its line and end-of-file tests.

#include "checkrt_impl.h"

namespace checkrt {

namespace {

void markClosed(TextReader& reader) {
  reader.isOpen = false;
  reader.handle = platform::noHandle;
  reader.source = nullptr;
  reader.position = 0;
  reader.count = 0;
  reader.buffer[0] = '\0';
}

bool isStandardHandle(platform::Handle handle) {
  for (const platform::Handle standard : runState.standardHandles) {
    if (handle == standard) return true;
  }
  return false;
}

// Whether the run opened the handle, which it then forgets.
bool forgetOpenedHandle(platform::Handle handle) {
  for (platform::Handle& opened : runState.openedHandles) {
    if (opened == handle) {
      opened = platform::noHandle;
      return true;
    }
  }
  return false;
}

// A reader opened again without close would otherwise keep its old handle
// forever. A hosted run closes only what it opened itself: a reader that an
// earlier run left open holds a handle that is no longer its own.
void release(TextReader& reader) {
  if (reader.isOpen && reader.handle != platform::noHandle && !isStandardHandle(reader.handle) &&
      (forgetOpenedHandle(reader.handle) || runState.host == nullptr)) {
    platform::closeHandle(reader.handle);
  }
  markClosed(reader);
}

void openFile(TextReader& reader, const ShortText& path) {
  // The head of a longer argument names some other file: never open it.
  if (path.cut) {
    IoStatus = ioFilenameTooLong;
    return;
  }
  char name[shortTextCapacity + 1];
  for (std::size_t i = 0; i < path.length; ++i) name[i] = path.bytes[i];
  name[path.length] = '\0';
  const platform::OpenResult result = platform::openForReading(name);
  if (result.status != 0) {
    IoStatus = result.status;
    return;
  }
  rememberOpenedHandle(result.handle);
  attachHandle(reader, result.handle, result.characterDevice);
}

}  // namespace

void attachHandle(TextReader& reader, platform::Handle handle, bool characterDevice) {
  reader.handle = handle;
  reader.refill = characterDevice ? refillWithOneRead : refillUntilFull;
  reader.isOpen = true;
}

void rememberOpenedHandle(platform::Handle handle) {
  for (platform::Handle& opened : runState.openedHandles) {
    if (opened == platform::noHandle) {
      opened = handle;
      return;
    }
  }
}

void open(TextReader& reader, const ShortText& path) {
  release(reader);
  if (IoStatus != 0) return;
  reader.path = path;
  reader.lineEnds = 0;
  if (openHostedFile(reader, path)) return;
  if (path.length == 0) {
    const platform::Handle input = runState.standardHandles[0];
    attachHandle(reader, input, platform::isCharacterDevice(input));
    return;
  }
  openFile(reader, path);
}

const NumberPlace& lastNumberRead() {
  return runState.lastNumber;
}

void close(TextReader& reader) {
  if (!mayProceed(reader)) return;
  release(reader);
}

bool seekLineEnd(TextReader& reader) {
  if (!mayProceed(reader)) return true;
  for (;;) {
    if (!byteAvailable(reader)) return true;
    const char byte = nextByte(reader);
    if (byte != '\t' && byte != ' ') return byte == '\n' || byte == '\r' || byte == endOfFileMark;
    consumeByte(reader);
  }
}

bool atFileEnd(TextReader& reader) {
  if (!mayProceed(reader)) return true;
  if (!byteAvailable(reader)) return true;
  return nextByte(reader) == endOfFileMark;
}

void skipLine(TextReader& reader) {
  if (!mayProceed(reader)) return;
  if (!byteAvailable(reader)) return;
  // The common case first: the line ends right here, inside the block (past
  // the valid bytes lies the 0 byte, no line feed).
  const char* const here = reader.buffer + reader.position;
  if (here[0] == '\n' || (here[0] == '\r' && here[1] == '\n')) {
    reader.position += here[0] == '\n' ? 1 : 2;
    ++reader.lineEnds;
    return;
  }
  for (;;) {
    const char byte = nextByte(reader);
    consumeByte(reader);
    if (byte == '\n' || byte == '\r') ++reader.lineEnds;
    if (byte == '\n') return;
    if (!byteAvailable(reader)) return;
    if (byte == '\r') {
      // Also when the line feed begins the next block.
      if (nextByte(reader) == '\n') consumeByte(reader);
      return;
    }
  }
}

}  // namespace checkrt
