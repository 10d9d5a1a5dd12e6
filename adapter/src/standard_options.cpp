/*
 * Answers a lone --help or --version on standard output and makes the outcome of that write the
 * exit code, 0 or 1; for other command lines it returns none.
 */
#include "standard_options.h"

#include <string_view>

#include "host_process.h"

namespace adapter {

namespace {

// string_view::ends_with is C++20; the one-file sources also build in C++17.
bool endsWith(std::string_view text, std::string_view end) {
  // The size test must come first: for a shorter text the subtraction would wrap around and substr
  // would throw.
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

std::string usageLine(char** argv, const Usage& usage) {
  return std::string("usage: ") + (argv[0] != nullptr ? argv[0] : "adapter") + " " +
         usage.arguments + "\n";
}

std::optional<int> standardOption(int argc, char** argv, const Usage& usage) {
  // argc counts the program's name, so an option with further words after it is not taken here.
  if (argc != 2) return std::nullopt;
  const std::string_view option = argv[1];
  if (option == "--help") {
    const bool written = writeStandard(1, usageLine(argv, usage) + usage.description +
                                              "Options: --help shows this text, --version the "
                                              "version.\n");
    return written ? 0 : 1;
  }
  if (option == "--version") {
    // The program's file name, whatever the system's separators and suffix.
    std::string_view name = argv[0] != nullptr ? argv[0] : "adapter";
    // Either separator ends the folder part; a name with neither stays whole.
    if (const std::size_t slash = name.find_last_of("/\\"); slash != std::string_view::npos) {
      name.remove_prefix(slash + 1);
    }
    if (endsWith(name, ".exe")) name.remove_suffix(4);
    return writeStandard(1, std::string(name) + " " + CHECKERS_VERSION + "\n") ? 0 : 1;
  }
  return std::nullopt;
}

}  // namespace adapter
