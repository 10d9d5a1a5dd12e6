// A stand-in checker for the fail-closed paths: its task input file says how
// it ends ("exit N" or "signal N" on the first line) and holds, after that
// line, the exact bytes it writes to standard output.

#include <signal.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  std::ifstream in(argv[1], std::ios::binary);
  std::string how;
  int number = 0;
  in >> how >> number;
  in.get();
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (::write(1, bytes.data(), bytes.size()) < 0) return 2;
  if (how == "signal") {
    // The default action, even where a sanitizer runtime handles the signal.
    ::signal(number, SIG_DFL);
    ::kill(::getpid(), number);
  }
  return number;
}
