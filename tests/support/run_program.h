#pragma once
// Runs a built program as a grading system does and captures what it sees.

#include <sys/types.h>

#include <string>
#include <vector>

#include "test_files.h"

struct ProgramRun {
  std::string output;  // every byte written to standard output
  int exitCode = -1;   // the exit status, or -1 when a signal ended it
  int signal = 0;      // the signal that ended it, 0 if none
};

struct ProgramOptions {
  // Standard input is this file; empty: /dev/null.
  std::string inputPath;
  // Close standard input before the program starts (inputPath is then unused).
  bool closeInput = false;
  // Standard output is this path (a file or a device) instead of a pipe.
  std::string outputPath;
  // Close standard output before the program starts.
  bool closeOutput = false;
  // Standard error is this file; empty: the test's own.
  std::string errorPath;
  // Standard output is a pipe whose reading end is already closed.
  bool brokenPipe = false;
  // The file-size limit (ulimit -f) the program runs under, in bytes; -1: none set.
  long long fileSizeLimit = -1;
  // Signals blocked when the program starts, as a parent's mask is inherited.
  std::vector<int> blockedSignals;
};

// A program is started as built, or, when CHECKERS_PROGRAM_DIR names another
// build of this tree (for another platform), as the same program of that build
// with CHECKERS_PROGRAM_SUFFIX appended. Either way through the launcher (an
// emulator, say) that CHECKERS_LAUNCHER names, when it is set.
std::string programUnderTest(const std::string& program);
// True when the programs under test are those of another build (another platform).
bool programsOfAnotherBuild();
// The program's own path as it reports it, links resolved; on a platform with
// drive letters (CHECKERS_PROGRAM_DRIVE) the drive and the path with backslashes.
std::string reportedProgramPath(const std::string& program);

// A program that runs while the test goes on; finishProgram collects it.
struct StartedProgram {
  pid_t pid = -1;
  int outputPipe = -1;  // -1 when standard output is not captured
};

StartedProgram startProgram(const std::string& program, const std::vector<std::string>& arguments,
                            const ProgramOptions& options = {});
ProgramRun finishProgram(const StartedProgram& started);

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const ProgramOptions& options = {});

// Writes the task's input file and the answer file into a fresh folder and runs
// the program on them, as a grading system runs a checker.
ProgramRun runOnFiles(const std::string& program, const std::string& inputBytes,
                      const std::string& answerBytes);

// True once the program sleeps in the open of a FIFO, waiting for a writer
// (Linux: /proc/PID/wchan); false after five seconds.
bool waitsForFifoWriter(pid_t pid);

// The environment variable's text; empty when it is not set.
std::string environmentText(const char* name);
// A launcher's words from the variable (an emulator or loader and its
// arguments, separated by blanks).
std::vector<std::string> launcherWords(const char* variable);
