#include "adapter_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "run_program.h"

extern char** environ;

bool fileExists(const std::string& path) {
  struct stat s {};
  return ::stat(path.c_str(), &s) == 0;
}

namespace {

AdapterRun runOnce(const std::vector<std::string>& command, const std::string& stdinPath,
                   const std::string& workingFolder) {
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
  if (!workingFolder.empty()) {
    posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
  }
  std::vector<char*> argv;
  for (const auto& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) throw std::runtime_error("cannot start " + command[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  AdapterRun run;
  run.out = readFileBytes(outPath);
  run.err = readFileBytes(errPath);
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  return run;
}

// Debian's 64-bit wine loader lies at 0x7d000000, and the kernel puts its
// heap (some 132 KiB at start) anywhere in the gigabyte above it. About one
// start in 10,000 the heap covers 0x7ffe0000, where wine must map the page
// that every Windows program shares with the system: wine then ends with
// exit 1 before the program's first step, and its one line ("failed to map
// the shared user data") is on the error channel that wine-run turns off.
// The 32-bit loader's heap stays within 32 MiB of it. Every ending of an
// adapter writes a message, so only this is wine's: a signal, another code
// or a single byte is the adapter's own ending.
bool wineLostTheStart(const std::vector<std::string>& command, const AdapterRun& run) {
  const std::string launcher = command.front().substr(command.front().rfind('/') + 1);
  return launcher.starts_with("wine") && run.signal == 0 && run.exitCode == 1 && run.out.empty() &&
         run.err.empty();
}

}  // namespace

AdapterRun runLaunched(const std::vector<std::string>& command, const std::string& stdinPath,
                       const std::string& workingFolder) {
  const AdapterRun run = runOnce(command, stdinPath, workingFolder);
  if (!wineLostTheStart(command, run)) return run;
  std::string words;
  for (const auto& word : command) words += " " + word;
  std::fprintf(stderr, "note: wine lost the start of%s (exit 1, no output): started again\n",
               words.c_str());
  return runOnce(command, stdinPath, workingFolder);
}

AdapterRun runAdapter(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& stdinPath, const std::string& workingFolder) {
  const std::string otherBuild = environmentText("CHECKERS_ADAPTER_DIR");
  const bool launched = !otherBuild.empty() && program.starts_with(otherBuild) &&
                        !environmentText("CHECKERS_ADAPTER_LAUNCHER").empty();
  std::vector<std::string> command =
      launched ? launcherWords("CHECKERS_ADAPTER_LAUNCHER") : std::vector<std::string>{};
  command.push_back(program);
  command.insert(command.end(), arguments.begin(), arguments.end());
  return launched ? runLaunched(command, stdinPath, workingFolder)
                  : runOnce(command, stdinPath, workingFolder);
}

namespace {

// The text's code points, or nothing when it is not UTF-8 (RFC 3629: no
// overlong forms, no surrogates, nothing past U+10FFFF). Decoded here, not by
// the adapter's own decoder, so that a fault of that one shows.
std::optional<std::u32string> codePoints(const std::string& text) {
  std::u32string points;
  for (std::size_t at = 0; at < text.size();) {
    const unsigned lead = static_cast<unsigned char>(text[at]);
    std::size_t more = 0;
    char32_t c = lead;
    unsigned low = 0x80;  // the second byte's range
    unsigned high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      more = 1, c = lead - 0xC0;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      more = 2, c = lead - 0xE0;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      more = 3, c = lead - 0xF0;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else if (lead >= 0x80) {
      return std::nullopt;
    }
    if (text.size() - at - 1 < more) return std::nullopt;
    for (std::size_t i = 1; i <= more; ++i) {
      const unsigned byte = static_cast<unsigned char>(text[at + i]);
      if (byte < (i == 1 ? low : 0x80) || byte > (i == 1 ? high : 0xBF)) return std::nullopt;
      c = c * 64 + (byte - 0x80);
    }
    points.push_back(c);
    at += 1 + more;
  }
  return points;
}

// What CMS refuses in a message: C0 controls but TAB, DEL, the C1 controls and
// U+00A0 to U+00BF.
bool cmsRejects(char32_t c) {
  return c <= 0x08 || (c >= 0x0A && c <= 0x1F) || (c >= 0x7F && c <= 0xBF);
}

}  // namespace

bool validUtf8(const std::string& text) {
  return codePoints(text).has_value();
}

bool cmsAcceptsLines(const std::string& text) {
  const auto points = codePoints(text);
  if (!points) return false;
  for (const char32_t c : *points) {
    if (c != U'\n' && cmsRejects(c)) return false;
  }
  return true;
}
