#pragma once
// TextReader: a text file read front to back by tokens and lines. Operations
// never return failures: they set IoStatus and give a neutral value (0 for a
// number, true for a line or file test), and do nothing while it is set.

#include <cstdint>
#include <string_view>

#include "checkrt/extended.h"
#include "checkrt/number_place.h"
#include "checkrt/short_text.h"

namespace checkrt {

inline constexpr std::uint16_t readBufferSize = 256;

struct TextReader;
using RefillOperation = void (*)(TextReader&);
using ReleaseOperation = void (*)(TextReader&);

struct TextReader {
  ShortText path;
  bool isOpen = false;
  std::intptr_t handle = -1;  // the platform's handle
  // Chosen at open by the run's environment: one read per refill on a
  // character device, reads until the block is full or the data ends
  // otherwise, or the refill of bytes in memory. The release is what closing
  // does with the source: it closes a file, and leaves the standard input and
  // bytes in memory as they are. `source` is the context of both.
  RefillOperation refill = nullptr;
  ReleaseOperation release = nullptr;
  void* source = nullptr;
  std::uint16_t position = 0;  // next unread byte
  std::uint16_t count = 0;     // valid bytes; position == count: exhausted
  // The line ends consumed so far: the next byte stands on line lineEnds + 1.
  std::uint32_t lineEnds = 0;
  // The block, and one byte more: a 0 after the valid bytes, so that a scan
  // over them needs no count test.
  char buffer[readBufferSize + 1] = {};
};

// An empty path reads standard input.
void open(TextReader& reader, const ShortText& path);
void close(TextReader& reader);
std::int32_t readInteger(TextReader& reader);
Extended readReal(TextReader& reader);
bool seekLineEnd(TextReader& reader);
bool atFileEnd(TextReader& reader);
void skipLine(TextReader& reader);

// Where the last number read by any reader stood.
const NumberPlace& lastNumberRead();

}  // namespace checkrt
