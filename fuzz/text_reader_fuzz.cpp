// The reader's operations in a sequence the input chooses, over a file whose
// bytes, and the sizes of the reads that deliver them, also come from the input.
// Besides the reader's own invariants, the same operations are run again with
// other block ends: the results must not depend on where blocks end.
//
// Input: [kind] [n] [n operation bytes] [k] [k read bytes] [file bytes...]
//   kind bit 0: the file is a character device (one read per refill) or a
//   regular file (reads until the block is full).
//   operation byte: bits 0-2 choose the operation; bit 3 leaves the IoStatus
//   it set pending for the next one instead of taking it.
//   read byte: 0xF0 and above fail with that byte as status; any other b
//   delivers at most b + 1 bytes. Once they run out, reads deliver all asked.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "checkrt/io_status.h"
#include "checkrt/short_text.h"
#include "checkrt/text_reader.h"
#include "exponent_guard.h"
#include "fuzz_check.h"
#include "fuzz_target.h"
#include "platform/platform.h"
#include "run_state.h"

namespace {

using namespace checkrt;

struct ServedFile {
  const std::uint8_t* readBytes = nullptr;
  std::size_t readCount = 0;
  std::size_t nextRead = 0;
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
  std::size_t offset = 0;  // bytes delivered since the last open
  std::size_t calls = 0;
  bool byteByByte = false;
};
ServedFile served;

constexpr std::uint8_t firstFailingRead = 0xF0;

platform::TransferResult serveSome(platform::Handle, char* bytes, std::size_t size) {
  ++served.calls;
  std::size_t limit = served.byteByByte ? 1 : size;
  if (served.nextRead < served.readCount) {
    const std::uint8_t read = served.readBytes[served.nextRead++];
    if (read >= firstFailingRead) return {0, read};
    limit = std::min<std::size_t>(limit, read + 1u);
  }
  const std::size_t count = std::min(limit, served.size - served.offset);
  std::memcpy(bytes, served.data + served.offset, count);
  served.offset += count;
  return {count, 0};
}

enum class Operation : std::uint8_t { integer, real, lineEnd, fileEnd, skip, close, reopen, take };

struct Snapshot {
  bool isOpen;
  std::uint16_t position;
  std::uint16_t count;
  std::size_t offset;
  std::size_t calls;
  std::uint16_t status;
};

Snapshot snapshotOf(const TextReader& reader) {
  return {reader.isOpen, reader.position, reader.count, served.offset, served.calls, IoStatus};
}

// The neutral results: 0 for a number, true (1) for a test, 0 for the rest.
Extended perform(TextReader& reader, Operation operation, const ShortText& path) {
  switch (operation) {
    case Operation::integer:
      return extendedFromInteger(readInteger(reader));
    case Operation::real:
      return readReal(reader);
    case Operation::lineEnd:
      return seekLineEnd(reader) ? extendedFromInteger(1) : extendedFromInteger(0);
    case Operation::fileEnd:
      return atFileEnd(reader) ? extendedFromInteger(1) : extendedFromInteger(0);
    case Operation::skip:
      skipLine(reader);
      return extendedFromInteger(0);
    case Operation::close:
      close(reader);
      return extendedFromInteger(0);
    case Operation::reopen:
      served.offset = 0;
      open(reader, path);
      return extendedFromInteger(0);
    case Operation::take:
      takeIoStatus();
      return extendedFromInteger(0);
  }
  return extendedFromInteger(0);
}

Extended neutralResult(Operation operation) {
  return operation == Operation::lineEnd || operation == Operation::fileEnd
             ? extendedFromInteger(1)
             : extendedFromInteger(0);
}

void checkBuffer(const TextReader& reader) {
  FUZZ_CHECK(reader.position <= reader.count);
  FUZZ_CHECK(reader.count <= readBufferSize);
  // The block holds the bytes of the latest refill, unchanged.
  FUZZ_CHECK(reader.count <= served.offset);
  if (reader.count > 0)
    FUZZ_CHECK(
        std::memcmp(reader.buffer, served.data + served.offset - reader.count, reader.count) == 0);
}

// A pending code makes every operation a no-op with its neutral result; open
// still leaves the reader closed.
void checkSkipped(const Snapshot& before, const TextReader& reader, Operation operation,
                  Extended result) {
  const Snapshot after = snapshotOf(reader);
  FUZZ_CHECK(after.status == before.status);
  FUZZ_CHECK(after.calls == before.calls);
  if (operation == Operation::reopen) {
    FUZZ_CHECK(!after.isOpen);
    return;
  }
  FUZZ_CHECK(identical(result, neutralResult(operation)));
  FUZZ_CHECK(after.isOpen == before.isOpen);
  FUZZ_CHECK(after.position == before.position && after.count == before.count);
  FUZZ_CHECK(after.offset == before.offset);
}

void checkClosed(const TextReader& reader, Operation operation, Extended result) {
  FUZZ_CHECK(IoStatus == ioNotOpen);
  FUZZ_CHECK(identical(result, neutralResult(operation)));
  FUZZ_CHECK(!reader.isOpen);
}

// What an operation gave: its result's bits and the IoStatus right after it.
struct Outcome {
  unsigned char result[10];
  std::uint16_t status;

  bool operator==(const Outcome& other) const {
    return std::memcmp(result, other.result, sizeof result) == 0 && status == other.status;
  }
};

Outcome runOperation(TextReader& reader, std::uint8_t code, const ShortText& path,
                     bool realsAllowed) {
  Operation operation = static_cast<Operation>(code & 7u);
  if (operation == Operation::real && !realsAllowed) operation = Operation::integer;
  const bool leavePending = (code & 8u) != 0;
  const Snapshot before = snapshotOf(reader);
  const Extended result = perform(reader, operation, path);
  checkBuffer(reader);
  if (operation != Operation::take && operation != Operation::reopen) {
    if (before.status != 0)
      checkSkipped(before, reader, operation, result);
    else if (!before.isOpen)
      checkClosed(reader, operation, result);
  } else if (operation == Operation::reopen && before.status != 0) {
    checkSkipped(before, reader, operation, result);
  }
  Outcome outcome{};
  std::memcpy(outcome.result, &result, sizeof outcome.result);
  outcome.status = IoStatus;
  if (!leavePending) takeIoStatus();
  return outcome;
}

struct Script {
  bool characterDevice = false;
  std::string_view operations;
  std::string_view reads;
  std::string_view file;
};

std::string_view takeCounted(std::string_view& rest) {
  if (rest.empty()) return {};
  const std::size_t count =
      std::min<std::size_t>(static_cast<std::uint8_t>(rest[0]), rest.size() - 1);
  const std::string_view part = rest.substr(1, count);
  rest.remove_prefix(1 + count);
  return part;
}

Script scriptOf(const std::uint8_t* data, std::size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  Script script;
  if (rest.empty()) return script;
  script.characterDevice = (rest[0] & 1) != 0;
  rest.remove_prefix(1);
  script.operations = takeCounted(rest);
  script.reads = takeCounted(rest);
  script.file = rest;
  return script;
}

// Opened for real, so that the reader chooses its refill as for a
// contestant's file; every byte then comes from serveSome.
ShortText pathFor(bool characterDevice) {
  return makeShortText(characterDevice ? "/dev/null" : "/proc/self/exe");
}

constexpr std::size_t longestScript = 255;

struct Outcomes {
  std::size_t count = 0;
  Outcome items[longestScript];
};

// How the file's bytes arrive: as the script's reads say, as whole blocks of
// 256 from a regular file, or one byte per read from a character device,
// which puts a block end after every byte.
enum class Delivery { scripted, wholeBlocks, byteByByte };

// One pass of the script over the file.
Outcomes runScript(const Script& script, Delivery delivery) {
  served = ServedFile{};
  if (delivery == Delivery::scripted) {
    served.readBytes = reinterpret_cast<const std::uint8_t*>(script.reads.data());
    served.readCount = script.reads.size();
  }
  served.byteByByte = delivery == Delivery::byteByByte;
  served.data = reinterpret_cast<const std::uint8_t*>(script.file.data());
  served.size = script.file.size();

  const bool characterDevice =
      delivery == Delivery::scripted ? script.characterDevice : served.byteByByte;
  const ShortText path = pathFor(characterDevice);
  const bool realsAllowed = !holdsLongExponent(script.file);
  TextReader reader;
  IoStatus = 0;
  open(reader, path);
  FUZZ_CHECK(takeIoStatus() == 0 && reader.isOpen);
  Outcomes outcomes;
  for (const char code : script.operations)
    outcomes.items[outcomes.count++] =
        runOperation(reader, static_cast<std::uint8_t>(code), path, realsAllowed);

  // Never leak the handle into the next run.
  takeIoStatus();
  if (reader.isOpen) close(reader);
  FUZZ_CHECK(takeIoStatus() == 0 && !reader.isOpen);
  return outcomes;
}

bool anyReadFails(std::string_view reads) {
  for (const char read : reads) {
    if (static_cast<std::uint8_t>(read) >= firstFailingRead) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool initialised = [] {
    initialiseRunState(0, nullptr);
    return true;
  }();
  (void)initialised;

  const Script script = scriptOf(data, size);
  const auto realRead = platform::systemCalls.readSome;
  platform::systemCalls.readSome = serveSome;
  const Outcomes scripted = runScript(script, Delivery::scripted);
  // Where blocks happen to end must never show: with no failing read, the same
  // operations give the same results and codes with other block ends. Short
  // reads from a device are held against whole blocks, whole blocks from a
  // file against a block end after every byte.
  if (!anyReadFails(script.reads)) {
    const Outcomes other =
        runScript(script, script.characterDevice ? Delivery::wholeBlocks : Delivery::byteByByte);
    FUZZ_CHECK(other.count == scripted.count);
    for (std::size_t i = 0; i < scripted.count; ++i)
      FUZZ_CHECK(other.items[i] == scripted.items[i]);
  }
  platform::systemCalls.readSome = realRead;
  return 0;
}
