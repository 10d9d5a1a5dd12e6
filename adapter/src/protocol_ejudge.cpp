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

}  // namespace

namespace {

int codeOf(Verdict verdict) {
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

}  // namespace

int runEjudge(const Adapter& adapter, int argc, char** argv) {
  if (const auto code = standardOption(argc, argv, ejudgeUsage)) return *code;
  if (argc < 3) {
    writeAll(2, usageLine(argv, ejudgeUsage));
    return codeOf(Verdict::judgeError);
  }
  const Judgement j = judgeAnswerFile(adapter, argv[1], argv[2]);
  writeAll(1, j.message + '\n');
  writeAll(2, joinLines(j.juryLines));
  return codeOf(j.verdict);
}

}  // namespace adapter
