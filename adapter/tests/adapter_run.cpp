#include "adapter_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <stdexcept>

#include "message_text.h"

extern char** environ;

bool fileExists(const std::string& path) {
  struct stat s {};
  return ::stat(path.c_str(), &s) == 0;
}

AdapterRun runAdapter(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& stdinPath) {
  // runProgram captures standard output only; standard error is the CMS channel.
  const TemporaryFolder folder;
  const std::string outPath = folder.file("out");
  const std::string errPath = folder.file("err");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, stdinPath.empty() ? "/dev/null" : stdinPath.c_str(),
                                   O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) throw std::runtime_error("cannot start " + program);
  int status = 0;
  ::waitpid(pid, &status, 0);
  AdapterRun run;
  run.out = readFileBytes(outPath);
  run.err = readFileBytes(errPath);
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  return run;
}

bool validUtf8(const std::string& text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto d = adapter::decodeUtf8(text, at);
    if (d.length == 0) return false;
    at += d.length;
  }
  return true;
}

bool cmsAcceptsLines(const std::string& text) {
  if (!validUtf8(text)) return false;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (adapter::cmsAcceptable(line) != line) return false;
  }
  return true;
}
