/*
 * Starts a program as a child process with chosen standard files, file-size limit and signal mask,
 * then collects what it wrote and how it ended. startProgram builds the argument list, the pipe
 * and the file actions and passes them to spawnWithLimit; finishProgram drains the pipe and reaps
 * the child, and runProgram does both in turn. A StartedProgram must be finished once, because
 * finishProgram closes its pipe and waits for its process. Environment variables, read at each
 * call, can point the path at another build and put launcher words in front of it.
 */
#include "run_program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

// The actions run in the child, in the order added, so the test's own descriptors stay as they
// are. closeInput wins over inputPath, and closeOutput over outputPath; pipeEnds is used only when
// neither output option is set.
void addStandardFiles(posix_spawn_file_actions_t& actions, const ProgramOptions& options,
                      const int pipeEnds[2]) {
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
    // The child must not keep a reading end of its own output pipe, or it would never notice that
    // the test stopped reading. The end is -1 when it was closed before the start.
    if (pipeEnds[0] >= 0) posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  }
  if (!options.errorPath.empty()) {
    posix_spawn_file_actions_addopen(&actions, 2, options.errorPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
  }
}

// The child inherits the limit; the test process keeps its own.
pid_t spawnWithLimit(const std::vector<char*>& argv, const posix_spawn_file_actions_t& actions,
                     long long fileSizeLimit, const std::vector<int>& blockedSignals) {
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  if (fileSizeLimit >= 0) {
    rlimit limited = saved;
    // Only the soft limit moves. The hard limit stays, so an unprivileged process may raise the
    // soft one again afterwards.
    limited.rlim_cur = static_cast<rlim_t>(fileSizeLimit);
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  pid_t child = -1;
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t mask;
  sigemptyset(&mask);
  for (const int signal : blockedSignals) sigaddset(&mask, signal);
  posix_spawnattr_setsigmask(&attributes, &mask);
  // Without this flag the child would inherit the calling thread's mask; with it, exactly
  // blockedSignals are blocked, and an empty list blocks none.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
  const int failed = posix_spawnp(&child, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  // Restored before the throw below, so a failed start does not leave the test process under the
  // child's limit.
  if (fileSizeLimit >= 0) setrlimit(RLIMIT_FSIZE, &saved);
  if (failed != 0) throw std::runtime_error(std::string("cannot start ") + argv[0]);
  return child;
}

}  // namespace

std::string programUnderTest(const std::string& program) {
  const std::string folder = environmentText("CHECKERS_PROGRAM_DIR");
  const std::string ownFolder = CHECKERS_TEST_BUILD_DIR;
  // With build folder /b, CHECKERS_PROGRAM_DIR=/w and suffix .exe, /b/tourcheck becomes
  // /w/tourcheck.exe. A path that does not begin with the build folder is returned unchanged.
  if (folder.empty() || program.compare(0, ownFolder.size(), ownFolder) != 0) return program;
  return folder + program.substr(ownFolder.size()) + environmentText("CHECKERS_PROGRAM_SUFFIX");
}

bool programsOfAnotherBuild() {
  return !environmentText("CHECKERS_PROGRAM_DIR").empty();
}

std::string reportedProgramPath(const std::string& program) {
  // canonical throws when the file does not exist, so the program must be built before its path is
  // asked for.
  std::string path = std::filesystem::canonical(programUnderTest(program)).string();
  const std::string drive = environmentText("CHECKERS_PROGRAM_DRIVE");
  if (drive.empty()) return path;
  for (char& byte : path) {
    if (byte == '/') byte = '\\';
  }
  return drive + path;
}

StartedProgram startProgram(const std::string& typedProgram,
                            const std::vector<std::string>& arguments,
                            const ProgramOptions& options) {
  const std::string program = programUnderTest(typedProgram);
  const std::vector<std::string> launcher = launcherWords("CHECKERS_LAUNCHER");
  std::vector<char*> argv;
  // argv borrows the characters of launcher, program and arguments, so none of them may change or
  // go away before the spawn. The launcher's words come first, which makes its first word the
  // program that is really started.
  for (const std::string& word : launcher) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  int pipeEnds[2] = {-1, -1};
  const bool usePipe = options.outputPath.empty() && !options.closeOutput;
  if (usePipe && pipe(pipeEnds) != 0) throw std::runtime_error("cannot make a pipe");
  // With no reader left, a write by the child raises SIGPIPE, or fails with EPIPE if that signal
  // is blocked or ignored. outputPipe then stays -1 and finishProgram goes straight to waiting.
  if (options.brokenPipe) {
    close(pipeEnds[0]);
    pipeEnds[0] = -1;
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  addStandardFiles(actions, options, pipeEnds);
  StartedProgram started;
  started.pid = spawnWithLimit(argv, actions, options.fileSizeLimit, options.blockedSignals);
  posix_spawn_file_actions_destroy(&actions);
  // While the test held a writing end, the read loop in finishProgram would never see the end of
  // the file.
  if (usePipe) close(pipeEnds[1]);
  started.outputPipe = pipeEnds[0];
  return started;
}

ProgramRun finishProgram(const StartedProgram& started) {
  ProgramRun run;
  // The pipe is drained before the wait: a child that writes more than the pipe holds blocks until
  // someone reads, so waiting first could hang both sides.
  if (started.outputPipe >= 0) {
    char block[4096];
    for (;;) {
      const ssize_t count = read(started.outputPipe, block, sizeof block);
      if (count <= 0) break;
      run.output.append(block, static_cast<std::size_t>(count));
    }
    close(started.outputPipe);
  }
  int status = 0;
  waitpid(started.pid, &status, 0);
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  return run;
}

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const ProgramOptions& options) {
  return finishProgram(startProgram(program, arguments, options));
}

ProgramRun runOnFiles(const std::string& program, const std::string& inputBytes,
                      const std::string& answerBytes) {
  const TemporaryFolder folder;
  writeFileBytes(folder.file("input"), inputBytes);
  writeFileBytes(folder.file("answer"), answerBytes);
  // The result is complete before folder is destroyed, so the files exist for as long as the
  // program runs.
  return runProgram(program, {folder.file("input"), folder.file("answer")});
}

bool waitsForFifoWriter(pid_t pid) {
  for (int tries = 0; tries < 500; ++tries) {
    // Opened anew on each try to get the current state. A missing or empty file counts as not
    // waiting yet.
    std::ifstream wchan("/proc/" + std::to_string(pid) + "/wchan");
    std::string where;
    if (wchan >> where && where == "wait_for_partner") return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

std::string environmentText(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : value;
}

std::vector<std::string> launcherWords(const char* variable) {
  std::vector<std::string> words;
  std::string word;
  // The added blank ends the last word. Runs of blanks give no empty words, and quotes have no
  // effect, so a path with a blank in it is split.
  for (const char byte : environmentText(variable) + ' ') {
    if (byte != ' ') {
      word += byte;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  return words;
}
