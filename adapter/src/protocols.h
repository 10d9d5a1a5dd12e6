#pragma once
// The grading systems' calling conventions. Each takes the process's own
// arguments and returns its exit code; every protocol's judge error is its own
// code for a checker failure, never a verdict.

#include <optional>
#include <string>
#include <vector>

#include "checker_run.h"
#include "host_process.h"
#include "judgement.h"

namespace adapter {

struct Adapter {
  checker_run::Checker checker;
  JudgeFunction judge;  // the checker's record read as a verdict
  // What the host handed over that no answer can be judged with (a closed
  // standard input); empty when nothing.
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
extern const Protocol ejudgeProtocol;
extern const Protocol dmojProtocol;
// testlib's own; in the testlib form built from source with -DCMS, -DEJUDGE
// or -DDMOJ, as those systems build a testlib checker, that system's.
extern const Protocol& testlibProtocol;

// The protocol's program; an adapter the memory fails ends with its judge
// error and says so.
int runProtocol(const Protocol& protocol, const Adapter& adapter, int argc, char** argv);

// Shared by the protocols.

// Each line ends with LF.
std::string joinLines(const std::vector<std::string>& lines);

// The files as testlib opens them, the input, the contestant's output and the
// jury's answer, in this order: an output that cannot be opened is a
// presentation error, the other two a judge error. The answer is not read.
Judgement judgeTestlibFiles(const Adapter& adapter, const std::string& input,
                            const std::string& output, const std::string& answer);

// testlib's exit code for the verdict: 0, 1, 2, and 3 for a judge error.
int testlibExitCode(Verdict verdict);

// The contestant's output as testlib finds it missing: a presentation error,
// "Output file not found"; none when the file can be opened.
std::optional<Judgement> outputNotFound(const std::string& path);

// The deciding message on standard output, then the jury's lines on standard
// error; returns `code`, or `judgeErrorCode` when a write fails.
int reportOnStandardStreams(const Judgement& j, int code, int judgeErrorCode);

}  // namespace adapter
