#include <cstddef>
#include <cstdint>

#include "checkrt/io_status.h"
#include "checkrt/text_reader.h"
#include "platform/platform.h"
#include "reader_sources.h"
#include "run_state.h"

namespace checkrt {

namespace {

// A well-behaved read never reports more than it was asked for; the clamp
// keeps the buffer safe even if one did.
std::size_t boundedCount(std::size_t count, std::size_t room) {
  return count < room ? count : room;
}

void failRead(std::uint16_t status) {
  IoStatus = status;
  runState.readFailure = status;
}

void restartBuffer(TextReader& reader, std::size_t count) {
  reader.position = 0;
  reader.count = static_cast<std::uint16_t>(count);
  reader.buffer[count] = '\0';
}

}  // namespace

// A console hands over one line per read and would block on a second one.
void refillWithOneRead(TextReader& reader) {
  const platform::TransferResult result =
      platform::systemCalls.readSome(reader.handle, reader.buffer, readBufferSize);
  if (result.status != 0) failRead(result.status);
  restartBuffer(reader, boundedCount(result.count, readBufferSize));
}

// Files and pipes may deliver less than asked while more is coming: gather a
// full block, and keep what came before a failure.
void refillUntilFull(TextReader& reader) {
  std::size_t total = 0;
  while (total < readBufferSize) {
    const std::size_t room = readBufferSize - total;
    const platform::TransferResult result =
        platform::systemCalls.readSome(reader.handle, reader.buffer + total, room);
    total += boundedCount(result.count, room);
    if (result.status != 0) {
      failRead(result.status);
      break;
    }
    if (result.count == 0) break;
  }
  restartBuffer(reader, total);
}

void refillFromMemory(TextReader& reader) {
  MemoryInput& memory = *static_cast<MemoryInput*>(reader.source);
  const std::size_t count = boundedCount(memory.size - memory.at, readBufferSize);
  for (std::size_t i = 0; i < count; ++i) reader.buffer[i] = memory.bytes[memory.at + i];
  memory.at += count;
  restartBuffer(reader, count);
}

}  // namespace checkrt
