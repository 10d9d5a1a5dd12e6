#include "run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

extern char** environ;

namespace {

std::string environmentText(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : value;
}

// The launcher's words, split at blanks; none when the programs run natively.
std::vector<std::string> launcherWords() {
  std::vector<std::string> words;
  const std::string launcher = environmentText("CHECKERS_LAUNCHER");
  std::size_t at = 0;
  while (at < launcher.size()) {
    const std::size_t end = std::min(launcher.find(' ', at), launcher.size());
    if (end > at) words.push_back(launcher.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

}  // namespace

std::string programUnderTest(const std::string& program) {
  const std::string folder = environmentText("CHECKERS_PROGRAM_DIR");
  const std::string ownFolder = CHECKERS_TEST_BUILD_DIR;
  if (folder.empty() || program.compare(0, ownFolder.size(), ownFolder) != 0) return program;
  return folder + program.substr(ownFolder.size()) + environmentText("CHECKERS_PROGRAM_SUFFIX");
}

std::string reportedProgramPath(const std::string& program) {
  const std::string drive = environmentText("CHECKERS_PROGRAM_DRIVE");
  std::string path = programUnderTest(program);
  if (drive.empty()) return path;
  for (char& byte : path) {
    if (byte == '/') byte = '\\';
  }
  return drive + path;
}

ProgramRun runProgram(const std::string& typedProgram, const std::vector<std::string>& arguments,
                      const ProgramOptions& options) {
  const std::string program = programUnderTest(typedProgram);
  const std::vector<std::string> launcher = launcherWords();
  const std::string& started = launcher.empty() ? program : launcher.front();
  std::vector<char*> argv;
  for (const std::string& word : launcher) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  int pipeEnds[2] = {-1, -1};
  const bool usePipe = options.outputPath.empty() && !options.closeOutput;
  if (usePipe && pipe(pipeEnds) != 0) std::abort();
  const bool capture = usePipe && !options.brokenPipe;
  if (options.brokenPipe) {
    close(pipeEnds[0]);
    pipeEnds[0] = -1;
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::string input = options.inputPath.empty() ? "/dev/null" : options.inputPath;
  if (options.closeInput) {
    posix_spawn_file_actions_addclose(&actions, 0);
  } else {
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
  }
  if (options.closeOutput) {
    posix_spawn_file_actions_addclose(&actions, 1);
  } else if (!options.outputPath.empty()) {
    posix_spawn_file_actions_addopen(&actions, 1, options.outputPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
  } else {
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    if (pipeEnds[0] >= 0) posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  }
  pid_t child = 0;
  if (posix_spawn(&child, started.c_str(), &actions, nullptr, argv.data(), environ) != 0)
    std::abort();
  posix_spawn_file_actions_destroy(&actions);

  ProgramRun run;
  if (usePipe) close(pipeEnds[1]);
  if (capture) {
    char block[4096];
    for (;;) {
      const ssize_t count = read(pipeEnds[0], block, sizeof block);
      if (count <= 0) break;
      run.output.append(block, static_cast<std::size_t>(count));
    }
    close(pipeEnds[0]);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  return run;
}

std::string readFileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void writeFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << bytes;
}

std::string makeTemporaryFolder() {
  char pattern[] = "/tmp/checkers-test-XXXXXX";
  const char* folder = mkdtemp(pattern);
  if (folder == nullptr) std::abort();
  return folder;
}

ProgramRun runOnFiles(const std::string& program, const std::string& inputBytes,
                      const std::string& answerBytes) {
  const std::string folder = makeTemporaryFolder();
  writeFileBytes(folder + "/input", inputBytes);
  writeFileBytes(folder + "/answer", answerBytes);
  ProgramRun run = runProgram(program, {folder + "/input", folder + "/answer"});
  std::remove((folder + "/input").c_str());
  std::remove((folder + "/answer").c_str());
  rmdir(folder.c_str());
  return run;
}
