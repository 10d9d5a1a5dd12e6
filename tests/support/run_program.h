#pragma once
// Runs a built program as a grading system does and captures what it sees.

#include <string>
#include <vector>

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
  // Standard output is a pipe whose reading end is already closed.
  bool brokenPipe = false;
};

// A program is started as built, or, when CHECKERS_PROGRAM_DIR names another
// build of this tree (for another platform), as the same program of that build
// with CHECKERS_PROGRAM_SUFFIX appended, through the launcher command
// CHECKERS_LAUNCHER (words separated by blanks, such as an emulator).
std::string programUnderTest(const std::string& program);
// The program's own path as it reports it: on a platform with drive letters
// (CHECKERS_PROGRAM_DRIVE) the drive and the path with backslashes.
std::string reportedProgramPath(const std::string& program);

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const ProgramOptions& options = {});

// Reads a whole file as bytes.
std::string readFileBytes(const std::string& path);
// Writes bytes to a file, replacing it.
void writeFileBytes(const std::string& path, const std::string& bytes);
// A fresh folder for one test's files.
std::string makeTemporaryFolder();

// Writes the task's input file and the answer file into a fresh folder and runs
// the program on them, as a grading system runs a checker.
ProgramRun runOnFiles(const std::string& program, const std::string& inputBytes,
                      const std::string& answerBytes);
