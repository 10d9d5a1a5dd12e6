// A stand-in checker for the fail-closed paths: the first line of its task
// input file says how it ends ("exit N", "error N" or "fault"), and the
// bytes after that line are what it writes, through the report as a checker
// writes: a last line without CR LF is lost but for its full 256-byte pieces.

#include "scripted_checker.h"

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "checkrt/console_report.h"
#include "checkrt/endings.h"

namespace scripted {

namespace {

void writeAll(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t piece = bytes.size() < 255 ? bytes.size() : 255;
    checkrt::writeText(bytes.substr(0, piece));
    bytes.remove_prefix(piece);
  }
}

// Read each time: nothing may survive from one run to the next.
volatile int* faultAddress = nullptr;

// A real invalid access, which the sanitizers must leave to the trap handler.
[[gnu::noinline, gnu::no_sanitize("address", "undefined")]] void faultNow() {
  *faultAddress = 1;
}

// The script, kept where an ending that skips this routine's frame leaves
// nothing behind to leak.
struct Script {
  std::string how;
  int number = 0;
  std::string bytes;
};
Script script;

// The task input file is the adapter's first argument; the checker itself is
// handed only the name of the file the run gives it.
std::string taskPath() {
  std::ifstream commandLine("/proc/self/cmdline", std::ios::binary);
  std::string program;
  std::string task;
  std::getline(commandLine, program, '\0');
  std::getline(commandLine, task, '\0');
  return task;
}

void readScript() {
  std::ifstream in(taskPath(), std::ios::binary);
  script = Script{};
  in >> script.how >> script.number;
  in.get();
  script.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

void scriptedMain() {
  readScript();
  const std::string_view bytes = script.bytes;
  if (bytes.ends_with("\r\n")) {
    writeAll(bytes.substr(0, bytes.size() - 2));
    checkrt::endLine();
  } else {
    writeAll(bytes);
  }
  if (script.how == "fault") faultNow();
  if (script.how == "error") checkrt::RunError(static_cast<std::uint16_t>(script.number));
  if (script.number != 0) checkrt::halt(static_cast<std::uint8_t>(script.number));
}

}  // namespace scripted
