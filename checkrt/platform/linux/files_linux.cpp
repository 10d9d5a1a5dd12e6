// File services on Linux: open for reading, read, close, the device test, and
// the one table that turns an errno value into an IoStatus code.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "platform/linux/linux_platform.h"

namespace checkrt::platform {

namespace {

struct ErrnoCode {
  int error;
  std::uint16_t status;
};

// The codes are those of the reference platform's error of the same meaning;
// its errors 19 to 31 are moved up by 131, and a sharing violation reads as 5.
constexpr ErrnoCode errnoCodes[] = {
    {ENOENT, 2},          // file not found
    {ENOTDIR, 3},         // path not found: a folder on the path is missing or no folder
    {EMFILE, 4},          // too many open files
    {ENFILE, 4},          //
    {EACCES, 5},          // access denied
    {EPERM, 5},           //
    {EISDIR, 5},          // a folder opened as a file
    {ETXTBSY, 5},         // sharing violation
    {EBUSY, 5},           //
    {EBADF, 6},           // invalid handle
    {ENOMEM, 8},          // not enough memory
    {EINVAL, 87},         // invalid parameter
    {ENAMETOOLONG, 206},  // file name too long
    {ELOOP, 1921},        // the name cannot be resolved
    {EROFS, 150},         // write-protected (19)
    {ENXIO, 152},         // device not ready (21)
    {ENODEV, 152},        //
    {ENOMEDIUM, 152},     //
    {EIO, 161},           // read fault (30)
    {EFAULT, 998},        // invalid access to memory
};

// A device that is not functioning (31), for every reason the table lacks.
constexpr std::uint16_t otherFailure = 162;

std::uint16_t statusOfErrno(int error) {
  for (const ErrnoCode& entry : errnoCodes) {
    if (entry.error == error) return entry.status;
  }
  return otherFailure;
}

// The reference platform tells a missing file (2) from a missing folder on its
// path (3); Linux says ENOENT for both, so look at the folder. A path the
// kernel took is shorter than PATH_MAX; the copy lives outside the stack,
// which this failure may find small.
std::uint16_t statusOfMissing(const char* path) {
  static char folder[PATH_MAX];
  std::size_t end = 0;
  for (std::size_t i = 0; path[i] != '\0' && i < sizeof folder; ++i) {
    if (path[i] == '/') end = i;
  }
  if (end == 0) return 2;  // the current folder or the root: only the file can be missing
  for (std::size_t i = 0; i < end; ++i) folder[i] = path[i];
  folder[end] = '\0';
  struct stat status;
  return ::stat(folder, &status) == 0 ? 2 : 3;
}

}  // namespace

TransferResult readSomeFromFile(Handle handle, char* bytes, std::size_t size) {
  for (;;) {
    const ssize_t count = ::read(handle, bytes, size);
    if (count >= 0) return {static_cast<std::size_t>(count), 0};
    if (errno != EINTR) return {0, statusOfErrno(errno)};
  }
}

OpenResult openForReading(const char* path) {
  int handle = -1;
  do {
    handle = ::open(path, O_RDONLY | O_CLOEXEC);  // a FIFO waits here for its writer
  } while (handle < 0 && errno == EINTR);
  if (handle < 0) {
    const int error = errno;
    return {noHandle, error == ENOENT ? statusOfMissing(path) : statusOfErrno(error), false};
  }
  // One look at the file serves both the folder test and the device test.
  struct stat status;
  const bool known = ::fstat(handle, &status) == 0;
  if (known && S_ISDIR(status.st_mode)) {
    ::close(handle);
    return {noHandle, statusOfErrno(EISDIR), false};
  }
  return {handle, 0, known && S_ISCHR(status.st_mode)};
}

void closeHandle(Handle handle) {
  ::close(handle);
}

bool isCharacterDevice(Handle handle) {
  struct stat status;
  return ::fstat(handle, &status) == 0 && S_ISCHR(status.st_mode);
}

}  // namespace checkrt::platform
