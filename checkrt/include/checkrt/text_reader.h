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

// Where a number's token stood in its file, for telling a reader of the report
// where a number failed: the line the token begins on, counted from 1 by the
// reader's own line ends, and the token's bytes. Both are kept for every
// token that is not plain digits, so for every one that fails to convert or
// ends the run with a floating-point overflow; for a plain one neither is
// (textKept is false), and the reader's lineEnds + 1 is its line.
struct NumberPlace {
  std::uint32_t line = 0;
  bool textKept = false;
  ShortText text;  // empty and kept: no byte at all was left
};

struct TextReader;
using RefillOperation = void (*)(TextReader&);
using ReleaseOperation = void (*)(TextReader&);

struct TextReader {
  ShortText path;
  bool isOpen = false;
  std::intptr_t handle = -1;  // the platform's handle
  // Chosen at open: one read per refill on a character device, reads until
  // the block is full or the data ends otherwise; a stream a hosted run
  // gives has its own. The release is what closing does with the source: it
  // closes a file, and leaves the standard input open. `source` is the
  // context of both.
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
