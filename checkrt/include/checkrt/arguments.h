#pragma once
// The argument list the start-up builds: the checker's paths and its own.

#include <cstdint>

#include "checkrt/short_text.h"

namespace checkrt {

// The number of arguments after the program's own; -1 for an empty vector.
std::int32_t argCount();
// Argument i (0 is the running executable's path), at most 255 bytes; an
// index outside 0..argCount() gives the empty text.
ShortText argText(std::int32_t i);

}  // namespace checkrt
