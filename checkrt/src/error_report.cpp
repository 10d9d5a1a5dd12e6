/*
 * Writes the run-time error report from the error number, location, frame and stack bounds in
 * runState, which must be set beforehand. The back-trace follows the chain of saved frame links,
 * checking each frame against the stack bounds before reading it.
 */
#include "error_report.h"

#include <cstdint>
#include <string_view>

#include "channel.h"
#include "checkrt/integer_text.h"
#include "platform/platform.h"
#include "run_state.h"

namespace checkrt {

namespace {

// Both limits count frames visited, so one with a null return address uses up a place too.
constexpr unsigned frameLimitOnDevice = 9;
constexpr unsigned frameLimitOtherwise = 257;

void writeBytes(std::string_view text) {
  channelWrite(runState.errorReport, text.data(), text.size());
}

// "0x" and the low 32 bits of the address as 8 upper-case hexadecimal digits.
void writeAddress(const void* address) {
  constexpr char digits[] = "0123456789ABCDEF";
  auto value = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(address));
  char text[10] = {'0', 'x'};
  // Fills from the right, lowest digit first: 0x1A2B becomes 0x00001A2B.
  for (int i = 9; i >= 2; --i) {
    text[i] = digits[value & 0xFu];
    value >>= 4;
  }
  writeBytes({text, sizeof text});
}

void writeAddressLine(const void* address) {
  writeBytes("  ");
  writeAddress(address);
  channelEndLine(runState.errorReport);
}

// A frame is read only where the failing routine's frames can lie.
bool frameReadable(void* const* frame) {
  const auto at = reinterpret_cast<std::uintptr_t>(frame);
  return at % alignof(void*) == 0 && at >= reinterpret_cast<std::uintptr_t>(runState.stackFloor) &&
         at + 2 * sizeof(void*) <= reinterpret_cast<std::uintptr_t>(runState.stackTop);
}

void writeBackTrace() {
  const bool onDevice = platform::isCharacterDevice(runState.errorReport.handle);
  const unsigned limit = onDevice ? frameLimitOnDevice : frameLimitOtherwise;
  void* const* frame = runState.errorFrame;
  for (unsigned visited = 0; visited < limit && frameReadable(frame); ++visited) {
    if (frame[1] != nullptr) writeAddressLine(frame[1]);
    auto* const next = static_cast<void* const*>(frame[0]);
    // Callers' frames lie at higher addresses, so a link that does not rise ends the walk; this
    // also keeps a looping chain from repeating.
    if (next <= frame) break;
    frame = next;
  }
}

}  // namespace

void writeErrorReport() {
  char number[integerTextCapacity];
  writeBytes("Runtime error ");
  writeBytes({number, integerToText(runState.errorNumber, number)});
  writeBytes(" at ");
  writeAddress(runState.errorLocation);
  channelEndLine(runState.errorReport);
  // The back-trace begins with the return address stored in errorFrame, so the location itself
  // needs its own line first.
  writeAddressLine(runState.errorLocation);
  writeBackTrace();
  channelEndLine(runState.errorReport);
}

}  // namespace checkrt
