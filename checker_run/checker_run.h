#pragma once
// Runs the checker an adapter is built for inside the adapter's own process:
// its main routine, unchanged, hosted by the run-time library, with its
// standard output kept in memory. No process is started.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "checkrt/frame.h"

namespace adapter {

struct HostedChecker {
  const char* name;  // the checker's name, also its argument 0
  checkrt::MainRoutine mainRoutine;
};

// What a grading system would have seen from the bare checker.
struct CheckerRun {
  std::string failure;         // why it could not be run, or why its output was cut
  bool signalled = false;      // true: ended by signal `code` (a hosted run never is)
  int code = 0;                // the exit status, as a process's low 8 bits
  std::uint16_t exitCode = 0;  // the same in full: a run-time error's number
  std::string output;          // every byte of its standard output
  // Non-zero: the answer file could not be opened (the checker's code for
  // why), and the checker was not run.
  std::uint16_t answerStatus = 0;

  // False: the checker could not be run (or its output was cut); see failure.
  bool started() const { return failure.empty(); }
};

// The checker's output is a few lines; anything beyond this is not a report.
inline constexpr std::size_t outputLimit = 1 << 20;

// How much of the answer a run keeps of what the checker read from it.
inline constexpr std::size_t answerCopyLimit = std::size_t{64} << 20;

// The bytes of the answer a run read, as far as they were kept.
struct AnswerCopy {
  std::string bytes;
  bool ended = false;  // the checker read to the end of the data
  bool cut = false;    // more was read than answerCopyLimit keeps
};

// Where the checker reads the answer: the file at `path`, or with an empty
// path the adapter's own standard input.
struct AnswerSource {
  std::string path;
};

// Runs the checker on the task input file and the answer; `copy`, when
// given, receives the answer's bytes as the checker read them. An answer
// file that cannot be opened is a failure that names it.
CheckerRun runChecker(const HostedChecker& checker, const std::string& taskPath,
                      const AnswerSource& answer, AnswerCopy* copy = nullptr);

// The same with an answer given as bytes.
CheckerRun runCheckerOnAnswer(const HostedChecker& checker, const std::string& taskPath,
                              std::string_view answer, AnswerCopy* copy = nullptr);

}  // namespace adapter
