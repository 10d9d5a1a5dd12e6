#pragma once
// Writes bytes whole to the adapter's standard output or error, or to a file.

#include <string>
#include <string_view>

namespace adapter {

// fd 1 is standard output, any other standard error. False when a write fails.
bool writeAll(int fd, std::string_view bytes);

// Creates or replaces the file with the bytes; false (errno set) on failure.
bool writeWholeFile(const std::string& path, std::string_view bytes);

}  // namespace adapter
