#pragma once
// The grading systems' calling conventions. Each takes the process's own
// arguments and returns its exit code; every protocol's judge error is its own
// code for a checker failure, never a verdict.

#include <string>

#include "checker_run.h"
#include "judgement.h"
#include "write_all.h"

namespace adapter {

struct Adapter {
  CheckerKind kind;
  const EmbeddedChecker& checker;
};

// Standard descriptors that are closed are opened on /dev/null, so that no
// file the adapter opens takes their place; a closed pipe is no signal.
void prepareProcess();

// Judges the answer read from answerFd against the task input file.
Judgement judgeAnswer(const Adapter& adapter, const std::string& taskPath, int answerFd);

// Judges the answer in the named file; a file that cannot be read is a judge
// error (the system gave a wrong path), never a verdict.
Judgement judgeAnswerFile(const Adapter& adapter, const std::string& taskPath,
                          const std::string& answerPath);

int runKattis(const Adapter& adapter, int argc, char** argv);
int runCms(const Adapter& adapter, int argc, char** argv);
int runTestlib(const Adapter& adapter, int argc, char** argv);
int runEjudge(const Adapter& adapter, int argc, char** argv);

// Shared by the protocols.
bool writeWholeFile(const std::string& path, const std::string& bytes);
std::string joinLines(const std::vector<std::string>& lines);  // each line ends with LF

}  // namespace adapter
