#pragma once
// The text channels of the report: a 256-byte buffer, written out at each line
// end and in full pieces while a line is longer.

#include <cstddef>
#include <cstdint>

#include "platform/platform.h"

namespace checkrt {

inline constexpr std::uint16_t channelBufferSize = 256;

enum class ChannelMode : std::uint8_t { closed, input, output };

struct Channel;
// Passes the pending bytes on and empties the buffer; `context` is the
// channel's own.
using WriteOutOperation = void (*)(void* context, Channel& channel);

struct Channel {
  platform::Handle handle = platform::noHandle;
  ChannelMode mode = ChannelMode::closed;
  char buffer[channelBufferSize] = {};
  std::uint16_t pending = 0;
  WriteOutOperation writeOut = nullptr;
  void* context = nullptr;
  bool flushAtLineEnd = false;
};

// Opens the channel on a handle, written out to it.
void openChannel(Channel& channel, platform::Handle handle, ChannelMode mode);
// The write-out of a channel on a handle: a short or failed write loses the
// rest and sets IoStatus 101.
void writeOutToHandle(void* context, Channel& channel);
// Both do nothing while IoStatus is non-zero.
void channelWrite(Channel& channel, const char* bytes, std::size_t size);
void channelEndLine(Channel& channel);

inline void writeOutPending(Channel& channel) {
  channel.writeOut(channel.context, channel);
}

}  // namespace checkrt
