#include "task_in_child.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>

#include "checkrt/frame.h"

namespace drillcheck {

namespace {

// No run-time error has this number.
constexpr std::uint8_t tablesNotSent = 1;

// The child's state: the frame's main routine takes no arguments.
int resultPipe = -1;
DrillTask childTask;

bool writeAll(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

bool readAll(int fd, char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t count = read(fd, bytes, size);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    bytes += count;
    size -= static_cast<std::size_t>(count);
  }
  return true;
}

// The tables go back whole: the parent was built from the same source.
void childMain() {
  readTask(childTask, checkrt::argText(1));
  if (!writeAll(resultPipe, reinterpret_cast<const char*>(&childTask), sizeof childTask)) {
    checkrt::halt(tablesNotSent);
  }
}

[[noreturn]] void runChild(const char* path, int pipeEnd) {
  resultPipe = pipeEnd;
  // A run-time error report is the checker's text; the parent names its number.
  const int null = open("/dev/null", O_WRONLY);
  if (null >= 0) {
    dup2(null, 1);
    close(null);
  }
  char name[] = "drillcheck";
  char* argv[] = {name, const_cast<char*>(path), nullptr};
  checkrt::runProgram(childMain, 2, argv);
}

}  // namespace

int readTaskAsTheChecker(const char* path, DrillTask& task) {
  int ends[2];
  if (pipe(ends) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    runChild(path, ends[1]);
  }
  close(ends[1]);
  const bool complete = child > 0 && readAll(ends[0], reinterpret_cast<char*>(&task), sizeof task);
  close(ends[0]);
  if (child < 0) return -1;
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  if (!WIFEXITED(status)) return -1;
  const int code = WEXITSTATUS(status);
  if (code == 0) return complete ? 0 : -1;
  return code == tablesNotSent ? -1 : code;
}

}  // namespace drillcheck
