#include "standard_options.h"

#include <string_view>

#include "write_all.h"

namespace adapter {

std::string usageLine(char** argv, const Usage& usage) {
  return std::string("usage: ") + (argv[0] != nullptr ? argv[0] : "adapter") + " " +
         usage.arguments + "\n";
}

std::optional<int> standardOption(int argc, char** argv, const Usage& usage) {
  if (argc != 2) return std::nullopt;
  const std::string_view option = argv[1];
  if (option == "--help") {
    writeAll(1, usageLine(argv, usage) + usage.description +
                    "Options: --help shows this text, --version the version.\n");
    return 0;
  }
  if (option == "--version") {
    // The program's file name, whatever the system's separators and suffix.
    std::string_view name = argv[0] != nullptr ? argv[0] : "adapter";
    if (const std::size_t slash = name.find_last_of("/\\"); slash != std::string_view::npos) {
      name.remove_prefix(slash + 1);
    }
    if (name.ends_with(".exe")) name.remove_suffix(4);
    writeAll(1, std::string(name) + " " + CHECKERS_VERSION + "\n");
    return 0;
  }
  return std::nullopt;
}

}  // namespace adapter
