// Opening and closing a TextReader, and its line and end-of-file tests.

#include "checkrt/text_reader.h"

#include "checkrt/io_status.h"
#include "checkrt/short_text.h"
#include "platform/platform.h"
#include "reader_bytes.h"
#include "run_environment.h"
#include "run_state.h"

namespace checkrt {

namespace {

void markClosed(TextReader& reader) {
  reader.isOpen = false;
  reader.handle = platform::noHandle;
  reader.release = nullptr;
  reader.source = nullptr;
  reader.position = 0;
  reader.count = 0;
  reader.buffer[0] = '\0';
}

// A reader opened again without close would otherwise keep its old handle
// forever.
void release(TextReader& reader) {
  if (reader.isOpen) reader.release(reader);
  markClosed(reader);
}

}  // namespace

void open(TextReader& reader, const ShortText& path) {
  release(reader);
  if (IoStatus != 0) return;
  reader.path = path;
  reader.lineEnds = 0;
  const RunEnvironment& environment = *runState.environment;
  environment.openByName(environment.context, reader, path);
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
