#pragma once
// The input validators' side of the Kattis protocol: the task file on standard
// input, exit 42 when it is valid and 43 when it is not, the reasons on
// standard output and, when a feedback folder is given, in its
// judgemessage.txt as well.

#include <string>
#include <string_view>
#include <vector>

namespace package_tools {

inline constexpr int exitValid = 42;
inline constexpr int exitInvalid = 43;

struct ValidatorOptions {
  // Also demand the canonical form: single blanks, LF line ends, nothing
  // after the last line.
  bool strict = false;
};

// The reasons the task file is invalid; none: it is valid.
using Findings = std::vector<std::string>;
using ValidateTask = Findings (*)(std::string_view task, const ValidatorOptions& options);

// The whole program: arguments, standard input, verdict and exit code. A
// wrong call, or a feedback folder that cannot take the message, exits 2
// (exitWrongCall), neither verdict.
int validatorMain(int argc, char** argv, const char* name, ValidateTask validate);

}  // namespace package_tools
