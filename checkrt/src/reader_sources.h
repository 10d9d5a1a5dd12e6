#pragma once
// Where a reader's bytes come from, chosen when it is opened: a handle with
// the refill its kind needs, or bytes in memory. The environments' openByName
// attach a reader to one of them.

#include <cstddef>

#include "checkrt/short_text.h"
#include "checkrt/text_reader.h"
#include "platform/platform.h"

namespace checkrt {

// The two refills of a handle. Both leave the bytes they obtained in the
// buffer, position 0, and set IoStatus on a read failure.
void refillWithOneRead(TextReader& reader);
void refillUntilFull(TextReader& reader);

// Bytes held in memory as a file, and how far a reader has read them: the
// context of the reader's refill (TextReader::source).
struct MemoryInput {
  const char* bytes = nullptr;
  std::size_t size = 0;
  std::size_t at = 0;
};
void refillFromMemory(TextReader& reader);

// Opens the file at `path` for reading. The head of a longer argument names
// some other file: it is never opened (206).
platform::OpenResult openPathForReading(const ShortText& path);

// Attaches an open handle, with the refill its kind needs; `release` closes
// it, with `context` as the reader's source.
void attachHandle(TextReader& reader, platform::Handle handle, bool characterDevice,
                  ReleaseOperation release, void* context);
// The standard input of the run, which closing leaves open.
void attachStandardInput(TextReader& reader);
// Bytes in memory, read from their start.
void attachMemory(TextReader& reader, MemoryInput& memory);

// The release of a source that closing leaves as it is.
void keepSource(TextReader& reader);

}  // namespace checkrt
