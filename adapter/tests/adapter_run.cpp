#include "adapter_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "message_text.h"

extern char** environ;

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

bool fileExists(const std::string& path) {
  struct stat s {};
  return ::stat(path.c_str(), &s) == 0;
}

std::string freshFolder() {
  char pattern[] = "/tmp/adapter-test-XXXXXX";
  if (::mkdtemp(pattern) == nullptr) throw std::runtime_error("mkdtemp");
  return pattern;
}

AdapterRun runAdapter(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& stdinPath) {
  const std::string folder = freshFolder();
  const std::string outPath = folder + "/out";
  const std::string errPath = folder + "/err";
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
  run.out = readFile(outPath);
  run.err = readFile(errPath);
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  ::unlink(outPath.c_str());
  ::unlink(errPath.c_str());
  ::rmdir(folder.c_str());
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
