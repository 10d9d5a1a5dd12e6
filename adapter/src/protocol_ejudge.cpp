// ejudge: check_cmd input output [correct] [info] [tgzdir workdir]
// Exit 0 accepted, 5 wrong answer, 4 presentation error, 6 check failed. The
// checker comment shows only its first 120 bytes or so: the deciding text
// comes first, on standard output, and the jury's lines follow on standard
// error.

#include "protocols.h"
#include "standard_options.h"

namespace adapter {

namespace {

const Usage ejudgeUsage = {
    "input output [correct] [info]",
    "Judges output against the task input (ejudge checker): exit 0 accepted, 5 wrong answer,\n"
    "4 presentation error, 6 judge error; the deciding text on standard output, the jury's\n"
    "lines on standard error.\n"};

int ejudgeCode(Verdict verdict) {
  switch (verdict) {
    case Verdict::accepted:
      return 0;
    case Verdict::wrongAnswer:
      return 5;
    case Verdict::presentationError:
      return 4;
    case Verdict::judgeError:
      break;
  }
  return 6;
}

// Every write counts: the comment is all ejudge shows of a check.
int ejudgeProgram(const Adapter& adapter, int argc, char** argv) {
  if (const auto code = standardOption(argc, argv, ejudgeUsage)) return *code;
  if (argc < 3) {
    writeStandard(2, usageLine(argv, ejudgeUsage));
    return ejudgeCode(Verdict::judgeError);
  }
  const Judgement j = judgeAnswerFile(adapter, argv[1], argv[2]);
  if (!writeStandard(1, j.message + '\n')) {
    writeStandard(2, "judge error: the message cannot be written to standard output: " +
                         writeFailureReason() + '\n' + joinLines(j.juryLines));
    return ejudgeCode(Verdict::judgeError);
  }
  if (!writeStandard(2, joinLines(j.juryLines))) return ejudgeCode(Verdict::judgeError);
  return ejudgeCode(j.verdict);
}

}  // namespace

const Protocol ejudgeProtocol = {ejudgeProgram, 6};

}  // namespace adapter
