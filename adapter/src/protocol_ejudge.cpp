// ejudge: check_cmd input output [correct] [info] [tgzdir workdir]
// Exit 0 accepted, 5 wrong answer, 4 presentation error, 6 check failed. The
// checker comment shows only its first 120 bytes or so: the deciding text
// comes first, on standard output, and the jury's lines follow on standard
// error. The testlib form built with -DEJUDGE, as ejudge builds a testlib
// checker, runs this program (testlib's first three arguments are ejudge's).
//
// The contestant's output that cannot be opened is a presentation error, as
// ejudge's own checkers and testlib's take it; a third file that cannot be
// (the correct answer, or the information file without one) is the
// system's fault.

#include "judge_errors.h"
#include "message_text.h"
#include "protocols.h"
#include "standard_options.h"

namespace adapter {

namespace {

const Usage ejudgeUsage = {
    "input output [correct] [info]",
    "Judges output against the task input (ejudge checker): exit 0 accepted, 5 wrong answer,\n"
    "4 presentation error, 6 judge error; the deciding text on standard output, the jury's\n"
    "lines on standard error.\n"};

constexpr int ejudgeCheckFailed = 6;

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
  return ejudgeCheckFailed;
}

// The third file is not read (the checkers compute what they need from the
// task input), only required where given.
Judgement judgeCall(const Adapter& adapter, int argc, char** argv) {
  const Judgement j = judgeAnswerFile(adapter, argv[1], argv[2]);
  // The check failed: where the input opens, an output that does not is the
  // contestant's fault.
  if (j.verdict == Verdict::judgeError) {
    if (unreadableFile(argv[1])) return j;
    return outputNotFound(argv[2]).value_or(j);
  }
  if (argc < 4) return j;
  const std::string third = argv[3];
  if (const auto reason = unreadableFile(third)) {
    return judgeError(
        printableUtf8("the jury's answer file " + third + " cannot be opened: " + *reason));
  }
  return j;
}

// Every write counts: the comment is all ejudge shows of a check.
int ejudgeProgram(const Adapter& adapter, int argc, char** argv) {
  if (const auto code = standardOption(argc, argv, ejudgeUsage)) return *code;
  if (argc < 3) {
    writeStandard(2, usageLine(argv, ejudgeUsage));
    return ejudgeCheckFailed;
  }
  const Judgement j = judgeCall(adapter, argc, argv);
  return reportOnStandardStreams(j, ejudgeCode(j.verdict), ejudgeCheckFailed);
}

}  // namespace

const Protocol ejudgeProtocol = {ejudgeProgram, ejudgeCheckFailed};

}  // namespace adapter
