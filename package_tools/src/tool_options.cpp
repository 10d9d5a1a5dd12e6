/*
 * Answers the options the tools share and reports wrong calls. A tool calls standardOption before
 * its own argument checks and exits with the code it returns, if there is one; wrongCall gives the
 * exit code for arguments the tool itself turns down.
 */
#include "tool_options.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace package_tools {

namespace {

std::string usageLine(const ToolUsage& usage) {
  return std::string("usage: ") + usage.name + " " + usage.arguments + "\n";
}

// 0, or the tool's stream failure exit with the reason on standard error
// when standard output took the text only in part.
int writeStandardText(const ToolUsage& usage, const std::string& text) {
  errno = 0;
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  // fwrite may only fill the buffer, so a full disk can show up as late as the flush; both must
  // succeed for exit 0.
  if (written && std::fflush(stdout) == 0) return 0;
  std::fprintf(stderr, "%s: cannot write on standard output: %s\n", usage.name,
               errno != 0 ? std::strerror(errno) : "a write error");
  return usage.streamFailureExit;
}

}  // namespace

std::optional<int> standardOption(int argc, char** argv, const ToolUsage& usage) {
  // Every argument after the program's name is looked at, so --help is answered even behind a task
  // file.
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "--help") {
      return writeStandardText(usage, usageLine(usage) + usage.description +
                                          "Options: --help shows this text, --version the "
                                          "version.\n");
    }
    if (option == "--version") {
      return writeStandardText(usage, std::string(usage.name) + " " + CHECKERS_VERSION + "\n");
    }
  }
  return std::nullopt;
}

int wrongCall(const ToolUsage& usage, const std::string& reason) {
  std::string text;
  if (!reason.empty()) text = std::string(usage.name) + ": " + reason + "\n";
  text += usageLine(usage);
  std::fputs(text.c_str(), stderr);
  return exitWrongCall;
}

}  // namespace package_tools
