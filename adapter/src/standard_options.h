#pragma once
// --help and --version, which every adapter answers on standard output with
// exit 0 before it reads its protocol's arguments.

#include <optional>
#include <string>

namespace adapter {

struct Usage {
  const char* arguments;    // the protocol's arguments, after the program's name
  const char* description;  // what the protocol does, a few lines ending in LF
};

// The exit code when the command line is one of the options; none otherwise.
std::optional<int> standardOption(int argc, char** argv, const Usage& usage);

// "usage: PROGRAM ARGUMENTS", ended with LF.
std::string usageLine(char** argv, const Usage& usage);

}  // namespace adapter
