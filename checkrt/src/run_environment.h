#pragma once
// What a run asks of the place it runs in, as operations with one context:
// how a file is opened by name, how the report's output is written out, the
// program's name and how the run ends. The reader, the report channels, the
// argument list and the endings reach the world only through it. The start-up
// installs the process's own; a run inside another program brings its own.

#include <cstdint>

#include "channel.h"
#include "checkrt/short_text.h"

namespace checkrt {

struct TextReader;

struct RunEnvironment {
  // Opens the file `path` names on a closed reader, or sets IoStatus and
  // leaves it closed; the empty path names the standard input.
  void (*openByName)(void* context, TextReader& reader, const ShortText& path);
  // The write-out of both report channels, with this context as theirs.
  WriteOutOperation writeOut;
  // What argText(0) gives.
  ShortText (*programName)(void* context);
  // The last step of the exit sequence, after the report.
  void (*end)(void* context, std::uint16_t exitCode) __attribute__((noreturn));
  void* context;
};

// Files by their paths, output to the standard handles, the executable's
// path, the end of the process.
extern const RunEnvironment processEnvironment;

}  // namespace checkrt
