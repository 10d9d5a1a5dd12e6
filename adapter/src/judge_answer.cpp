#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "judge_common.h"
#include "message_text.h"
#include "protocols.h"

namespace adapter {

namespace {

// The answer's first bytes, read again from its start; none for a pipe.
std::optional<AnswerStart> readAnswerStart(int fd) {
  AnswerStart start;
  start.bytes.resize(answerStartLimit);
  std::size_t done = 0;
  for (;;) {
    const ssize_t n =
        ::pread(fd, start.bytes.data() + done, answerStartLimit - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    done += static_cast<std::size_t>(n);
    if (n == 0 || done == answerStartLimit) break;
  }
  start.whole = done < answerStartLimit;
  start.bytes.resize(done);
  return start;
}

}  // namespace

void prepareProcess() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) < 0) ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
  }
  ::signal(SIGPIPE, SIG_IGN);
}

Judgement judgeAnswer(const Adapter& adapter, const std::string& taskPath, int answerFd) {
  // An empty path would make the checker read the task from standard input.
  if (taskPath.empty()) return judgeError("the task input file's path is empty", {});
  const CheckerRun run = runChecker(adapter.checker, taskPath, answerFd);
  if (adapter.kind == CheckerKind::drill) return judgeDrillRun(run);
  const TourReruns reruns{[&](const std::string& answer) {
                            return runCheckerOnAnswer(adapter.checker, taskPath, answer);
                          },
                          [&] { return readAnswerStart(answerFd); }};
  return judgeTourRun(run, &reruns);
}

Judgement judgeAnswerFile(const Adapter& adapter, const std::string& taskPath,
                          const std::string& answerPath) {
  const int fd = ::open(answerPath.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat status {};
  if (fd < 0 || ::fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) {
    const std::string reason = fd < 0 ? std::strerror(errno) : "it is a folder";
    if (fd >= 0) ::close(fd);
    return judgeError(printableUtf8("the answer file " + answerPath + " cannot be read: " + reason),
                      {});
  }
  Judgement j = judgeAnswer(adapter, taskPath, fd);
  ::close(fd);
  return j;
}

bool writeWholeFile(const std::string& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool written = writeAll(fd, bytes);
  return ::close(fd) == 0 && written;
}

std::string joinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += line + '\n';
  return out;
}

}  // namespace adapter
