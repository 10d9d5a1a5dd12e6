/*
 * Gathers output bytes in a channel's fixed buffer and hands them on through the channel's
 * write-out operation, when a full buffer has to take more and, if flushAtLineEnd is set, after
 * each line end. openChannel must come first, since it installs that operation. Once IoStatus is
 * non-zero, later writes and line ends do nothing.
 */
#include "channel.h"

#include "checkrt/io_status.h"
#include "platform/platform.h"

namespace checkrt {

// Passes every pending byte on, as long as each call makes progress.
void writeOutToHandle(void*, Channel& channel) {
  std::size_t written = 0;
  while (written < channel.pending) {
    const auto result = platform::systemCalls.writeSome(channel.handle, channel.buffer + written,
                                                        channel.pending - written);
    // A successful call that wrote nothing would otherwise repeat forever, so it ends the loop
    // too.
    if (result.status != 0 || result.count == 0) break;
    written += result.count;
  }
  if (written < channel.pending) IoStatus = ioWriteFailed;
  channel.pending = 0;
}

namespace {

void append(Channel& channel, const char* bytes, std::size_t size) {
  while (size > 0) {
    // Tested before copying, so a buffer filled exactly stays pending: 300 bytes into an empty
    // channel write out 256 and leave 44.
    if (channel.pending == channelBufferSize) {
      writeOutPending(channel);
      if (IoStatus != 0) return;  // the rest of a failed line is lost with it
    }
    std::size_t room = channelBufferSize - channel.pending;
    std::size_t piece = size < room ? size : room;
    for (std::size_t i = 0; i < piece; ++i) channel.buffer[channel.pending + i] = bytes[i];
    channel.pending = static_cast<std::uint16_t>(channel.pending + piece);
    bytes += piece;
    size -= piece;
  }
}

}  // namespace

void openChannel(Channel& channel, platform::Handle handle, ChannelMode mode) {
  channel.handle = handle;
  channel.mode = mode;
  channel.pending = 0;
  channel.writeOut = writeOutToHandle;
  channel.context = nullptr;
  channel.flushAtLineEnd = mode == ChannelMode::output;
}

void channelWrite(Channel& channel, const char* bytes, std::size_t size) {
  if (IoStatus != 0 || channel.mode != ChannelMode::output) return;
  append(channel, bytes, size);
}

void channelEndLine(Channel& channel) {
  if (IoStatus != 0 || channel.mode != ChannelMode::output) return;
  append(channel, "\r\n", 2);
  if (channel.flushAtLineEnd) writeOutPending(channel);
}

}  // namespace checkrt
