#pragma once
// The grading systems' calling conventions. Each takes the process's own
// arguments and returns its exit code; every protocol's judge error is its own
// code for a checker failure, never a verdict.

#include <string>
#include <vector>

#include "checker_run.h"
#include "host_process.h"
#include "judgement.h"
#include "write_all.h"

namespace adapter {

struct Adapter {
  checker_run::Checker checker;
  JudgeRun judge;  // the checker's record read as a verdict
  // What the host handed over that no answer can be judged with (a closed
  // standard input, too small a limit); empty when nothing.
  HostFaults hostFaults;
};

// Judges the team output on this process's standard input against the task
// input file.
Judgement judgeTeamOutput(const Adapter& adapter, const std::string& taskPath);

// Judges the answer in the named file; a file that cannot be read is a judge
// error (the system gave a wrong path), never a verdict.
Judgement judgeAnswerFile(const Adapter& adapter, const std::string& taskPath,
                          const std::string& answerPath);

int runKattis(const Adapter& adapter, int argc, char** argv);
int runCms(const Adapter& adapter, int argc, char** argv);
int runTestlib(const Adapter& adapter, int argc, char** argv);
int runEjudge(const Adapter& adapter, int argc, char** argv);

// Shared by the protocols.
std::string joinLines(const std::vector<std::string>& lines);  // each line ends with LF

}  // namespace adapter
