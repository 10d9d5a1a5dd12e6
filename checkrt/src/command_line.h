#pragma once
// Splitting a command-line text into arguments, for platforms that hand the
// program one text instead of an argument vector.

#include <cstddef>

namespace checkrt {

struct CommandLineSize {
  std::size_t count;  // arguments read, the program's typed name included
  std::size_t bytes;  // their bytes, each with its ending zero
};

// Splits text: bytes 1 to 32 separate arguments outside quotes; a double or
// single quote toggles quoting of its own kind and is dropped, a doubled quote
// is dropped whole, and a backslash is an ordinary byte. With entries given,
// entry i points at argument i, stored zero-ended in bytes; entries and bytes
// must hold what a first call with entries null measured.
CommandLineSize splitCommandLine(const char* text, char** entries, char* bytes);

}  // namespace checkrt
