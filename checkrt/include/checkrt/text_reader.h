#pragma once
// TextReader: a text file read front to back by tokens and lines. Operations
// never return failures: they set IoStatus and give a neutral value (0 for a
// number, true for a line or file test), and do nothing while it is set.

#include <cstdint>
#include <string_view>

#include "checkrt/extended.h"
#include "checkrt/short_text.h"

namespace checkrt {

inline constexpr std::uint16_t readBufferSize = 256;

struct TextReader;
using RefillOperation = void (*)(TextReader&);

struct TextReader {
  ShortText path;
  bool isOpen = false;
  int handle = -1;
  // Chosen at open: one read per refill on a character device, reads until
  // the block is full or the data ends otherwise.
  RefillOperation refill = nullptr;
  std::uint16_t position = 0;  // next unread byte
  std::uint16_t count = 0;     // valid bytes; position == count: exhausted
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

}  // namespace checkrt
