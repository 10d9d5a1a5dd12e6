// Process services on Linux: the standard handles, writes, the executable's
// path and the process exit.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/linux/linux_platform.h"

namespace checkrt::platform {

TransferResult writeSomeToHandle(Handle handle, const char* bytes, std::size_t size) {
  for (;;) {
    const ssize_t written = ::write(handle, bytes, size);
    if (written >= 0) return {static_cast<std::size_t>(written), 0};
    if (errno != EINTR) return {0, 1};  // any reason: the report turns it into 101
  }
}

// A descriptor closed at start is no handle: the next file opened would take
// its number, and reading standard input would then read that file. Only
// EBADF says closed: a host that refuses fcntl has said nothing of it.
Handle standardHandle(int index) {
  return ::fcntl(index, F_GETFD) == -1 && errno == EBADF ? noHandle : index;
}

// The kernel hands over the arguments split.
const char* commandLineText() {
  return nullptr;
}

std::size_t executablePath(char* bytes, std::size_t capacity) {
  const ssize_t length = ::readlink("/proc/self/exe", bytes, capacity);
  return length > 0 ? static_cast<std::size_t>(length) : 0;
}

void exitProcess(std::uint16_t code) {
  ::_exit(code & 0xFF);
}

}  // namespace checkrt::platform
