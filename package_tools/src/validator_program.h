#pragma once
// The input validators' side of the Kattis protocol: the task file on standard
// input, exit 42 when it is valid and 43 when it is not, the reasons on
// standard output and, when a feedback folder is given, in its
// judgemessage.txt as well.

#include <string>
#include <string_view>
#include <vector>

#include "tool_options.h"

namespace package_tools {

inline constexpr int exitValid = 42;
inline constexpr int exitInvalid = 43;
// Neither verdict: a wrong call, a task that cannot be read, a message that
// cannot be written. The wrong call's code: each is the caller's setting at
// fault, not the task, and a caller treats them alike.
inline constexpr int exitNoVerdict = exitWrongCall;

struct ValidatorOptions {
  // Also demand the canonical form (canonical_layout.h).
  bool strict = false;
};

// The reasons the task file is invalid; none: it is valid.
using TaskFaults = std::vector<std::string>;
using ValidateTask = TaskFaults (*)(std::string_view task, const ValidatorOptions& options);

// The whole program: arguments, standard input, verdict and exit code.
int validatorMain(int argc, char** argv, const char* name, ValidateTask validate);

}  // namespace package_tools
