#pragma once
// The command line every package tool shares: --help and --version, answered
// on standard output with exit 0, and a wrong call, which writes the usage on
// standard error and exits 2, neither a verdict nor a refusal, so that a
// misconfigured package or script fails loudly.

#include <optional>
#include <string>

namespace package_tools {

inline constexpr int exitWrongCall = 2;

struct ToolUsage {
  const char* name;         // the tool's own name, whatever its file is called
  const char* arguments;    // what follows the name in the usage line
  const char* description;  // a few lines, each ended with LF
  // The exit code when a standard stream fails the tool: the one it gives
  // when it cannot read its task or write its result.
  int streamFailureExit;
};

// The exit code when an argument is --help or --version (the first such
// one answers); none otherwise. A text that standard output does not take
// whole exits with streamFailureExit and the reason on standard error.
std::optional<int> standardOption(int argc, char** argv, const ToolUsage& usage);

// "NAME: REASON" when there is a reason, then the usage line, on standard
// error; returns exitWrongCall.
int wrongCall(const ToolUsage& usage, const std::string& reason = {});

}  // namespace package_tools
