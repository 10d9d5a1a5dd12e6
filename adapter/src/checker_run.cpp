#include "checker_run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "write_all.h"

extern char** environ;

namespace adapter {

namespace {

#ifdef MFD_EXEC
constexpr unsigned memfdExec = MFD_EXEC;
#else
constexpr unsigned memfdExec = 0x0010U;
#endif

std::string systemFailure(const char* what) {
  return std::string(what) + ": " + std::strerror(errno);
}

std::string_view imageBytes(const EmbeddedChecker& checker) {
  return {reinterpret_cast<const char*>(checker.image), checker.size};
}

int memoryImage(const EmbeddedChecker& checker, std::string& failure) {
  // Kernels that seal memory files against execution by default run this one
  // when it asks for MFD_EXEC; kernels older than that flag refuse it.
  int fd = ::memfd_create(checker.name, MFD_CLOEXEC | memfdExec);
  if (fd < 0 && errno == EINVAL) fd = ::memfd_create(checker.name, MFD_CLOEXEC);
  if (fd < 0) {
    failure = systemFailure("memfd_create");
    return -1;
  }
  if (!writeAll(fd, imageBytes(checker))) {
    failure = systemFailure("writing the checker's image");
    ::close(fd);
    return -1;
  }
  return fd;
}

// The image is put into an anonymous memory file once per process; a second
// run (the one that tells a task fault from an answer fault) reuses it. Where
// memory files cannot be run, a temporary file takes their place.
int imageFile(const EmbeddedChecker& checker, std::string& failure) {
  static int fd = -1;
  if (fd >= 0) return fd;
  fd = memoryImage(checker, failure);
  if (fd < 0) {
    std::string second;
    fd = temporaryImage(checker, second);
    if (fd < 0) failure += "; " + second;
  }
  return fd;
}

// The checker takes paths of at most 255 bytes. A longer task path (a deep
// judging folder) is given as its last part, from its folder.
constexpr std::size_t longestPath = 255;
struct TaskPlace {
  std::string folder;  // empty: the working folder stays
  std::string path;
};
TaskPlace taskPlace(const std::string& taskPath) {
  const std::size_t slash = taskPath.rfind('/');
  if (taskPath.size() <= longestPath || slash == std::string::npos) return {{}, taskPath};
  return {slash == 0 ? "/" : taskPath.substr(0, slash), taskPath.substr(slash + 1)};
}

// Between fork and exec only async-signal-safe calls. A step that fails
// sends its errno through `errorFd`, which a successful exec closes.
[[noreturn]] void startChild(int image, const char* name, const TaskPlace& task, int answerFd,
                             int outputFd, int errorFd) {
  ::signal(SIGPIPE, SIG_DFL);
  if (::dup2(answerFd, 0) >= 0 && ::dup2(outputFd, 1) >= 0 &&
      (task.folder.empty() || ::chdir(task.folder.c_str()) == 0)) {
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) ::dup2(null, 2);
    char empty[] = "";
    char* const arguments[] = {const_cast<char*>(name), const_cast<char*>(task.path.c_str()), empty,
                               nullptr};
    ::syscall(SYS_execveat, image, "", arguments, environ, AT_EMPTY_PATH);
  }
  const int error = errno;
  // A parent that does not hear of it sees the checker end with 127.
  [[maybe_unused]] const ssize_t sent = ::write(errorFd, &error, sizeof error);
  ::_exit(127);
}

// The errno a child sent before it could exec, or 0 once the exec closed the pipe.
int startError(int fd) {
  int error = 0;
  ssize_t n;
  while ((n = ::read(fd, &error, sizeof error)) < 0 && errno == EINTR) {
  }
  return n == sizeof error ? error : 0;
}

void readAll(int fd, CheckerRun& run) {
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    run.output.append(buffer, static_cast<std::size_t>(n));
    if (run.output.size() > outputLimit) {
      run.failure = "the checker wrote more than " + std::to_string(outputLimit) + " bytes";
      return;
    }
  }
}

}  // namespace

int temporaryImage(const EmbeddedChecker& checker, std::string& failure) {
  const char* folder = std::getenv("TMPDIR");
  std::string path = std::string(folder != nullptr && *folder != '\0' ? folder : "/tmp") + "/" +
                     checker.name + "-XXXXXX";
  int fd = ::mkostemp(path.data(), O_CLOEXEC);
  if (fd < 0) {
    path = std::string(checker.name) + "-XXXXXX";
    fd = ::mkostemp(path.data(), O_CLOEXEC);
  }
  if (fd < 0) {
    failure = systemFailure("creating a temporary file for the checker");
    return -1;
  }
  const bool written = writeAll(fd, imageBytes(checker)) && ::fchmod(fd, 0700) == 0;
  // Run through a path-only descriptor: no descriptor open for writing may
  // remain when it is executed, and the name goes at once.
  const bool closed = ::close(fd) == 0;
  const int image = written && closed ? ::open(path.c_str(), O_PATH | O_CLOEXEC) : -1;
  if (image < 0) failure = systemFailure("writing the checker's temporary file");
  ::unlink(path.c_str());
  return image;
}

CheckerRun runChecker(const EmbeddedChecker& checker, const std::string& taskPath, int answerFd) {
  std::string failure;
  const int image = imageFile(checker, failure);
  if (image < 0) {
    CheckerRun run;
    run.failure = failure;
    return run;
  }
  return runImage(image, checker.name, taskPath, answerFd);
}

CheckerRun runImage(int image, const char* name, const std::string& taskPath, int answerFd) {
  CheckerRun run;
  const TaskPlace task = taskPlace(taskPath);
  int output[2];
  int errors[2];
  if (::pipe2(output, O_CLOEXEC) != 0) {
    run.failure = systemFailure("pipe");
    return run;
  }
  if (::pipe2(errors, O_CLOEXEC) != 0) {
    run.failure = systemFailure("pipe");
    ::close(output[0]);
    ::close(output[1]);
    return run;
  }
  const pid_t child = ::fork();
  if (child < 0) {
    run.failure = systemFailure("fork");
    for (const int fd : {output[0], output[1], errors[0], errors[1]}) ::close(fd);
    return run;
  }
  if (child == 0) startChild(image, name, task, answerFd, output[1], errors[1]);
  ::close(output[1]);
  ::close(errors[1]);
  readAll(output[0], run);
  if (!run.failure.empty()) ::kill(child, SIGKILL);
  ::close(output[0]);
  if (const int error = startError(errors[0])) {
    run.failure = std::string("cannot start the checker: ") + std::strerror(error);
  }
  ::close(errors[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      run.failure = systemFailure("waitpid");
      return run;
    }
  }
  if (!run.failure.empty()) return run;
  run.signalled = WIFSIGNALED(status);
  run.code = run.signalled ? WTERMSIG(status) : WEXITSTATUS(status);
  return run;
}

CheckerRun runCheckerOnAnswer(const EmbeddedChecker& checker, const std::string& taskPath,
                              std::string_view answer) {
  // A memory file, not a pipe: the answer may be larger than a pipe holds.
  const int fd = ::memfd_create("answer", MFD_CLOEXEC);
  if (fd < 0 || !writeAll(fd, answer) || ::lseek(fd, 0, SEEK_SET) != 0) {
    CheckerRun run;
    run.failure = systemFailure("writing the answer of the second run");
    if (fd >= 0) ::close(fd);
    return run;
  }
  CheckerRun run = runChecker(checker, taskPath, fd);
  ::close(fd);
  return run;
}

}  // namespace adapter
