#pragma once
// The grading systems' calling conventions. Each takes the process's own
// arguments and returns its exit code; every protocol's judge error is its own
// code for a checker failure, never a verdict.

#include <string>
#include <string_view>
#include <vector>

#include "checker_run.h"
#include "host_process.h"
#include "judgement.h"

namespace adapter {

struct Adapter {
  checker_run::Checker checker;
  JudgeFunction judge;  // the checker's record read as a verdict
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

// A grading system's calling convention: its whole program, which takes the
// process's arguments and returns its exit code, and its exit code for a judge
// error.
struct Protocol {
  int (*program)(const Adapter& adapter, int argc, char** argv);
  int judgeErrorCode;
};
extern const Protocol kattisProtocol;
extern const Protocol cmsProtocol;
extern const Protocol testlibProtocol;
extern const Protocol ejudgeProtocol;

// The protocol's program; an adapter the memory fails ends with its judge
// error and says so.
int runProtocol(const Protocol& protocol, const Adapter& adapter, int argc, char** argv);

// CMS's channels: the score on standard output, the contestant's message
// first on standard error, then the administrators' lines; a judge error
// writes no score, its message led by failurePrefix, and exits 1. Returns the
// exit code.
int reportToCms(const Judgement& j, std::string_view failurePrefix);

// Shared by the protocols.
std::string joinLines(const std::vector<std::string>& lines);  // each line ends with LF

}  // namespace adapter
