/*
 * Drains standard input in 64 KB blocks until a read gives nothing, then tells the end from a
 * failure by the stream's error flag.
 */
#include "standard_input.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace package_tools {

bool readStandardInput(std::string& bytes, std::string& fault) {
  char block[1 << 16];
  std::size_t count;
  // Cleared so that an older error is not reported as the reason.
  errno = 0;
  while ((count = std::fread(block, 1, sizeof block, stdin)) > 0) bytes.append(block, count);
  if (!std::ferror(stdin)) return true;
  fault = std::string("cannot read the task: ") +
          (errno != 0 ? std::strerror(errno) : "a read error");
  return false;
}

}  // namespace package_tools
