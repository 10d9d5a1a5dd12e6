#pragma once
// Runs the checker an adapter is built for, unchanged, in a child process: its
// own executable image (the very file the build made), started from memory so
// that the adapter stays one self-contained file.

#include <cstddef>
#include <string>
#include <string_view>

namespace adapter {

struct EmbeddedChecker {
  const char* name;  // the checker's name, also its argument 0
  const unsigned char* image;
  std::size_t size;
};

// The checker's image linked into this executable (see embedded_checker.S.in).
const EmbeddedChecker& embeddedChecker();

// What a grading system would have seen from the bare checker.
struct CheckerRun {
  std::string failure;     // why it could not be run, or why its output was cut
  bool signalled = false;  // true: ended by signal `code`
  int code = 0;            // the exit status, or the signal's number
  std::string output;      // every byte of its standard output

  // False: the checker could not be run (or its output was cut); see failure.
  bool started() const { return failure.empty(); }
};

// The checker's output is a few lines; anything beyond this is not a report.
inline constexpr std::size_t outputLimit = 1 << 20;

// Runs the checker on the task input file with the answer read from
// `answerFd` (passed as its standard input, the answer path being empty).
CheckerRun runChecker(const EmbeddedChecker& checker, const std::string& taskPath, int answerFd);

// The checker's image in a temporary file, for kernels that do not run
// memory files: a path-only descriptor that can be executed; -1 on failure.
int temporaryImage(const EmbeddedChecker& checker, std::string& failure);

// runChecker with the image already in the executable file `image`.
CheckerRun runImage(int image, const char* name, const std::string& taskPath, int answerFd);

// The same with an answer given as bytes.
CheckerRun runCheckerOnAnswer(const EmbeddedChecker& checker, const std::string& taskPath,
                              std::string_view answer);

}  // namespace adapter
