#pragma once
// A text of at most 255 bytes, the size every path and message has here.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace checkrt {

inline constexpr std::size_t shortTextCapacity = 255;

struct ShortText {
  std::uint8_t length = 0;
  // Set when the source was longer than 255 bytes and only its head is held:
  // such a text must never be opened as a path, since it names another file.
  bool cut = false;
  char bytes[shortTextCapacity] = {};

  std::string_view view() const { return {bytes, length}; }
};

// Copies at most 255 bytes of source; marks the text cut when more were given.
ShortText makeShortText(std::string_view source);

}  // namespace checkrt
