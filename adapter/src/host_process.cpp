#include "host_process.h"

#include <cerrno>
#include <cstring>

#if defined(_WIN32)

#include <fcntl.h>
#include <io.h>

#include <cstdio>

namespace adapter {

// The protocols' messages end lines with LF alone, on every system.
HostFaults prepareProcess() {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  return {};
}

std::string writeFailureReason() {
  return std::strerror(errno);
}

}  // namespace adapter

#else

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

namespace adapter {

namespace {

// Below this the adapter cannot be sure of the memory a check takes (its
// own image, a megabyte of checker output, the copy of the answer's start).
constexpr rlim_t smallestAddressSpace = rlim_t{64} << 20;

std::string standardInputFault() {
  const int flags = ::fcntl(0, F_GETFL);
  if (flags < 0) return "standard input (the team output) is closed";
  if ((flags & O_ACCMODE) == O_WRONLY) {
    return "standard input (the team output) is open for writing only";
  }
  return {};
}

std::string limitFault() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      limit.rlim_cur < smallestAddressSpace) {
    return "the address-space limit of " + std::to_string(limit.rlim_cur / 1024) +
           " kB is below the " + std::to_string(smallestAddressSpace >> 20) +
           " MB a check may need";
  }
  return {};
}

}  // namespace

HostFaults prepareProcess() {
  HostFaults faults{standardInputFault(), limitFault()};
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) < 0) ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
  }
  ::signal(SIGPIPE, SIG_IGN);
  ::signal(SIGXFSZ, SIG_IGN);
  return faults;
}

std::string writeFailureReason() {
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
