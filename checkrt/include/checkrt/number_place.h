#pragma once
// Where a number stood in the file it was read from.

#include <cstdint>

#include "checkrt/short_text.h"

namespace checkrt {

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

}  // namespace checkrt
