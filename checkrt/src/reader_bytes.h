#pragma once
// The byte level under the TextReader operations: one byte at a time from the
// block, refilled when it is exhausted.

#include <cstdint>

#include "checkrt/io_status.h"
#include "checkrt/text_reader.h"

namespace checkrt {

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

}  // namespace checkrt
