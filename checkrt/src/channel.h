#pragma once
// The text channel record shared by the report channels: a 256-byte buffer,
// written out at each line end and in full pieces while a line is longer.

#include <cstddef>
#include <cstdint>

#include "platform/platform.h"

namespace checkrt {

inline constexpr std::uint16_t channelBufferSize = 256;

enum class ChannelMode : std::uint8_t { closed, input, output };

struct Channel;
using WriteOutOperation = void (*)(Channel&);

struct Channel {
  platform::Handle handle = platform::noHandle;
  ChannelMode mode = ChannelMode::closed;
  char buffer[channelBufferSize] = {};
  std::uint16_t pending = 0;
  WriteOutOperation writeOut = nullptr;
  bool flushAtLineEnd = false;
};

void openChannel(Channel& channel, platform::Handle handle, ChannelMode mode);
// Both do nothing while IoStatus is non-zero.
void channelWrite(Channel& channel, const char* bytes, std::size_t size);
void channelEndLine(Channel& channel);

}  // namespace checkrt
