#pragma once
// Runs a built program as a grading system does and captures what it sees.

#include <sys/types.h>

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
  // The file-size limit (ulimit -f) the program runs under, in bytes; -1: none set.
  long long fileSizeLimit = -1;
};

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

// Reads a whole file as bytes; a file that cannot be read fails the test with its path.
std::string readFileBytes(const std::string& path);
// Writes bytes to a file, replacing it.
void writeFileBytes(const std::string& path, const std::string& bytes);

// A fresh folder under the system's temporary folder (TMPDIR is honoured),
// removed with all it holds when the fixture ends.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& path() const { return path_; }
  // The path of a file in the folder.
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Writes the task's input file and the answer file into a fresh folder and runs
// the program on them, as a grading system runs a checker.
ProgramRun runOnFiles(const std::string& program, const std::string& inputBytes,
                      const std::string& answerBytes);
