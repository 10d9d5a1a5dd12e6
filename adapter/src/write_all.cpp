/*
 * Writes bytes through C streams and reports success only when the flush or close that follows
 * succeeds too.
 */
#include "write_all.h"

#include <cstdio>

namespace adapter {

bool writeAll(int fd, std::string_view bytes) {
  std::FILE* const stream = fd == 1 ? stdout : stderr;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
  return std::fflush(stream) == 0 && written;
}

bool writeWholeFile(const std::string& path, std::string_view bytes) {
  std::FILE* const file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fclose stands first so that the file is closed even after a short write.
  return std::fclose(file) == 0 && written;
}

}  // namespace adapter
