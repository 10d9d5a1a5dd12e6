#pragma once
// The byte level under the TextReader operations: refilling the block buffer
// and looking at or taking its next byte.

#include "checkrt/io_status.h"
#include "checkrt/text_reader.h"

namespace checkrt {

// The two refill operations open chooses between. Both leave the bytes they
// obtained in the buffer, position 0, and set IoStatus on a read failure.
void refillWithOneRead(TextReader& reader);
void refillUntilFull(TextReader& reader);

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

}  // namespace checkrt
