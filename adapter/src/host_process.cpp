#include "host_process.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#if defined(_WIN32)

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

namespace adapter {

// The protocols' messages end lines with LF alone, on every system.
HostFaults prepareProcess(int) {
  // In text mode the C library would write each LF as CR LF.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  HostFaults faults;
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  if (input == nullptr || input == INVALID_HANDLE_VALUE) {
    faults.standardInput = "standard input (the team output) is closed";
  }
  return faults;
}

bool writeStandard(int fd, std::string_view bytes) {
  std::FILE* const stream = fd == 1 ? stdout : stderr;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
  // The flush stands first so that it happens even after a short write; buffered bytes may fail
  // only here.
  return std::fflush(stream) == 0 && written;
}

bool writeWholeFile(const std::string& path, std::string_view bytes) {
  const bool removed = std::remove(path.c_str()) == 0 || errno == ENOENT;
  if (bytes.empty() || !removed) return removed;
  std::FILE* const file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

std::string writeFailureReason() {
  return std::strerror(errno);
}

// A Win32 process started without a standard input has no handle for it,
// which no path names.
bool namesClosedStandardInput(const std::string&) {
  return false;
}

std::optional<std::string> unreadableFile(const std::string& path) {
  if (path.empty()) return "the path is empty";
  // Asked before fopen, whose own error for a folder would not say that it is one.
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return "it is a folder";
  }
  std::FILE* const file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return std::string(std::strerror(errno));
  std::fclose(file);
  return std::nullopt;
}

}  // namespace adapter

#else

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace adapter {

namespace {

// Set once by prepareProcess. After that the descriptor is open on the null device and a write
// would seem to succeed, so this is the only sign that it was closed.
bool closedAtStart[3] = {};
int faultExitCode = 1;

// Only EBADF says closed; a host may refuse fcntl (a seccomp filter), and
// then fstat, refused or not, tells.
bool closedDescriptor(int fd) {
  if (::fcntl(fd, F_GETFD) >= 0) return false;
  if (errno == EBADF) return true;
  struct stat status {};
  return ::fstat(fd, &status) != 0 && errno == EBADF;
}

std::string standardInputFault() {
  if (closedDescriptor(0)) return "standard input (the team output) is closed";
  // Where fcntl is refused, a write-only input shows as a failed read.
  const int flags = ::fcntl(0, F_GETFL);
  if (flags < 0) return {};
  if ((flags & O_ACCMODE) == O_WRONLY) {
    return "standard input (the team output) is open for writing only";
  }
  return {};
}

// Only async-signal-safe calls: the fault may be an overflowing stack.
void onOwnFault(int) {
  static const char message[] =
      "judge error: the adapter itself faulted (its stack or memory limit is too small)\n";
  [[maybe_unused]] const ssize_t ignored = ::write(2, message, sizeof message - 1);
  ::_exit(faultExitCode);
}

// Small: the handler only writes a line and exits, but the kernel's signal
// frame takes up to some 5 kB (AVX-512). From the heap, whose first growth at
// start-up has room to spare: static storage would add to what the adapter
// needs of a host's data-size limit before its first step. Without it the
// handler runs on the faulting stack, and an overflow ends the adapter by
// its signal. A hosted run puts the run-time library's own handlers in place
// for its time and gives these back.
constexpr std::size_t faultStackSize = 8 * 1024;

void catchOwnFaults(int judgeErrorCode) {
  faultExitCode = judgeErrorCode;
  static void* const faultStack = std::malloc(faultStackSize);
  stack_t stack = {};
  stack.ss_sp = faultStack;
  stack.ss_size = faultStackSize;
  if (faultStack != nullptr) ::sigaltstack(&stack, nullptr);
  struct sigaction action = {};
  action.sa_handler = onOwnFault;
  action.sa_flags = SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGSEGV, SIGBUS}) ::sigaction(signal, &action, nullptr);
}

bool writeFully(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A write that returns 0 sets no errno, so one is supplied for writeFailureReason to put
      // into words.
      if (written == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

HostFaults prepareProcess(int judgeErrorCode) {
  HostFaults faults{standardInputFault()};
  for (int fd = 0; fd <= 2; ++fd) {
    if (!closedDescriptor(fd)) continue;
    closedAtStart[fd] = true;
    ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
  }
  ::signal(SIGPIPE, SIG_IGN);
  ::signal(SIGXFSZ, SIG_IGN);
  catchOwnFaults(judgeErrorCode);
  return faults;
}

bool writeStandard(int fd, std::string_view bytes) {
  if (closedAtStart[fd]) {
    errno = EBADF;
    return false;
  }
  return writeFully(fd, bytes);
}

bool writeWholeFile(const std::string& path, std::string_view bytes) {
  if (bytes.empty()) return ::unlink(path.c_str()) == 0 || errno == ENOENT;
  const auto createNew = [&path] {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  };
  int fd = createNew();
  if (fd < 0 && errno == EEXIST) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return false;
    fd = createNew();
  }
  if (fd < 0) return false;
  const bool written = writeFully(fd, bytes);
  const int error = errno;
  const bool closed = ::close(fd) == 0;
  if (!written) errno = error;
  return written && closed;
}

namespace {

// A path of PATH_MAX bytes or more, which the kernel refuses whole, opened as
// the checker's run-time library opens it: a piece at a time, each up to a
// '/' and relative to the folder the pieces before it named.
int openStepwise(const std::string& path, int flags) {
  int folder = AT_FDCWD;
  for (std::size_t from = 0;;) {
    std::size_t end = path.size();
    if (end - from >= PATH_MAX) {
      end = path.rfind('/', from + PATH_MAX - 2);
      if (end == std::string::npos || end < from) {
        if (folder != AT_FDCWD) ::close(folder);
        errno = ENAMETOOLONG;
        return -1;
      }
      ++end;
    }
    const bool last = end == path.size();
    const std::string piece = path.substr(from, end - from);
    const int fd = ::openat(folder, piece.c_str(), last ? flags : O_PATH | O_DIRECTORY | O_CLOEXEC);
    const int error = errno;
    if (folder != AT_FDCWD) ::close(folder);
    errno = error;
    if (last || fd < 0) return fd;
    folder = fd;
    from = end;
  }
}

int openPath(const std::string& path, int flags) {
  const int fd = ::open(path.c_str(), flags);
  return fd < 0 && errno == ENAMETOOLONG ? openStepwise(path, flags) : fd;
}

}  // namespace

std::optional<std::string> unreadableFile(const std::string& path) {
  if (path.empty()) return "the path is empty";
  const int fd = openPath(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::string(std::strerror(errno));
  struct stat status {};
  const bool folder = ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode);
  ::close(fd);
  if (folder) return "it is a folder";
  return std::nullopt;
}

// Only a link leads there (the null device named as such is no standard
// input): /dev/stdin, /dev/fd/0 and /proc/self/fd/0 are links.
bool namesClosedStandardInput(const std::string& path) {
  if (!closedAtStart[0]) return false;
  struct stat link {};
  struct stat named {};
  struct stat input {};
  return ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode) &&
         ::stat(path.c_str(), &named) == 0 && ::fstat(0, &input) == 0 &&
         named.st_dev == input.st_dev && named.st_ino == input.st_ino;
}

std::string writeFailureReason() {
  // Copied first, since the calls below may change errno. EFBIG is seen here because
  // prepareProcess ignores SIGXFSZ, which would otherwise end the process.
  const int error = errno;
  std::string reason = std::strerror(error);
  rlimit limit{};
  if (error == EFBIG && ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    reason += " (the file-size limit is " + std::to_string(limit.rlim_cur) + " bytes)";
  }
  return reason;
}

}  // namespace adapter

#endif
