#pragma once
// A task given on standard input, read whole before any checker reads it, so
// that a stream that fails is the tool's error with its reason and never
// looks like a task that ends early.

#include <string>

namespace package_tools {

// Appends standard input's bytes to `bytes`; false, with the reason in
// `fault`, when it cannot be read to its end.
bool readStandardInput(std::string& bytes, std::string& fault);

}  // namespace package_tools
