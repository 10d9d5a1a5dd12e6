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

// One piece of a path, ended by a zero: the folder of a missing file, or a
// part of a path too long to open whole. It lives outside the stack, which an
// open may find small; one file is opened at a time.
char piece[PATH_MAX];

// Whether the folder that the first `length` bytes of path name exists.
bool folderExists(Handle in, const char* path, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) piece[i] = path[i];
  piece[length] = '\0';
  const SystemOpen folder = systemCalls.open(in, piece, true);
  if (folder.handle == noHandle) return false;
  systemCalls.close(folder.handle);
  return true;
}

// The reference platform tells a missing file (2) from a missing folder on its
// path (3); Linux says ENOENT for both, so look at the folder.
std::uint16_t statusOfMissing(Handle in, const char* name) {
  std::size_t end = 0;
  for (std::size_t i = 0; name[i] != '\0'; ++i) {
    if (name[i] == '/') end = i;
  }
  if (end == 0) return 2;  // the current folder or the root: only the file can be missing
  return folderExists(in, name, end) ? 2 : 3;
}

// The end of the next piece of path from `from`: the last '/' before PATH_MAX
// bytes, or the path's end when the rest is shorter; 0 when no '/' comes in
// time (a name longer than any the kernel takes).
std::size_t pieceEnd(const char* path, std::size_t from) {
  std::size_t slash = 0;
  for (std::size_t i = from; i - from < PATH_MAX - 1; ++i) {
    if (path[i] == '\0') return i;
    if (path[i] == '/') slash = i + 1;
  }
  return slash;
}

// A path of PATH_MAX bytes or more, which the kernel refuses whole, opened a
// piece at a time, each relative to the folder the pieces before it named.
SystemOpen openStepwise(const char* path, std::uint16_t& missingStatus) {
  Handle in = noHandle;
  for (std::size_t from = 0;;) {
    const std::size_t end = pieceEnd(path, from);
    if (end <= from) {
      if (in != noHandle) systemCalls.close(in);
      return {noHandle, ENAMETOOLONG};
    }
    const bool last = path[end] == '\0';
    for (std::size_t i = from; i < end; ++i) piece[i - from] = path[i];
    piece[end - from] = '\0';
    const SystemOpen opened = systemCalls.open(in, piece, !last);
    if (opened.error == ENOENT) {
      missingStatus = last ? statusOfMissing(in, path + from) : 3;
    }
    if (in != noHandle) systemCalls.close(in);
    if (last || opened.handle == noHandle) return opened;
    in = opened.handle;
    from = end;
  }
}

SystemOpen openInFolder(Handle in, const char* name, bool asFolder) {
  // A folder on the way needs only the right to look names up in it, as a
  // whole path does.
  const int flags = asFolder ? O_PATH | O_DIRECTORY | O_CLOEXEC : O_RDONLY | O_CLOEXEC;
  for (;;) {
    // A FIFO waits here for its writer.
    const int handle = ::openat(in == noHandle ? AT_FDCWD : static_cast<int>(in), name, flags);
    if (handle >= 0) return {handle, 0};
    if (errno != EINTR) return {noHandle, static_cast<std::uint32_t>(errno)};
  }
}

HandleKind kindOfHandle(Handle handle) {
  struct stat status;
  if (::fstat(static_cast<int>(handle), &status) != 0) return HandleKind::file;
  if (S_ISDIR(status.st_mode)) return HandleKind::folder;
  return S_ISCHR(status.st_mode) ? HandleKind::characterDevice : HandleKind::file;
}

void closeDescriptor(Handle handle) {
  ::close(static_cast<int>(handle));
}

}  // namespace

SystemCalls systemCalls = {readSomeFromFile, writeSomeToHandle, openInFolder, kindOfHandle,
                           closeDescriptor};

TransferResult readSomeFromFile(Handle handle, char* bytes, std::size_t size) {
  for (;;) {
    const ssize_t count = ::read(handle, bytes, size);
    if (count >= 0) return {static_cast<std::size_t>(count), 0};
    if (errno != EINTR) return {0, statusOfErrno(errno)};
  }
}

OpenResult openForReading(const char* path) {
  std::uint16_t missingStatus = 0;
  SystemOpen opened = systemCalls.open(noHandle, path, false);
  if (opened.error == ENAMETOOLONG) {
    opened = openStepwise(path, missingStatus);
  } else if (opened.error == ENOENT) {
    missingStatus = statusOfMissing(noHandle, path);
  }
  if (opened.handle == noHandle) {
    const int error = static_cast<int>(opened.error);
    return {noHandle, error == ENOENT ? missingStatus : statusOfErrno(error), false};
  }
  // One look at the file serves both the folder test and the device test.
  const HandleKind kind = systemCalls.kind(opened.handle);
  if (kind == HandleKind::folder) {
    systemCalls.close(opened.handle);
    return {noHandle, statusOfErrno(EISDIR), false};
  }
  return {opened.handle, 0, kind == HandleKind::characterDevice};
}

void closeHandle(Handle handle) {
  ::close(handle);
}

bool isCharacterDevice(Handle handle) {
  struct stat status;
  return ::fstat(handle, &status) == 0 && S_ISCHR(status.st_mode);
}

}  // namespace checkrt::platform
