#pragma once
// Writes bytes to a descriptor whole: a short or an interrupted write goes on.

#include <string_view>

namespace adapter {

// False when a write fails, or writes nothing, before every byte is out.
bool writeAll(int fd, std::string_view bytes);

}  // namespace adapter
