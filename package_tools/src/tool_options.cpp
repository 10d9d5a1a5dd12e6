/*
 * Answers --help and --version on standard output and wrong calls on standard error, handing each
 * exit code back for main to return rather than exiting itself.
 */
#include "tool_options.h"

#include <cstdio>
#include <string_view>

namespace package_tools {

namespace {

std::string usageLine(const ToolUsage& usage) {
  return std::string("usage: ") + usage.name + " " + usage.arguments + "\n";
}

// 0, or 1 when standard output took the text only in part.
int answer(const std::string& text) {
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  // fwrite may only fill the buffer, so a full disk can first show at the flush.
  return written && std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

std::optional<int> standardOption(int argc, char** argv, const ToolUsage& usage) {
  // Looks at every argument, so --help after a wrong one is still answered when main asks here
  // first.
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "--help") {
      return answer(usageLine(usage) + usage.description +
                    "Options: --help shows this text, --version the version.\n");
    }
    if (option == "--version") {
      return answer(std::string(usage.name) + " " + CHECKERS_VERSION + "\n");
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
