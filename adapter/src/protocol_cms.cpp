// CMS: checker input correct_output contestant_output [batch|outputonly]
// Standard output holds the score; the first line of standard error is the
// contestant's message and "ADMIN_MESSAGE:" lines are for the administrators.
// A judge error is a non-zero exit, which fails the evaluation. The testlib
// form built with -DCMS, as CMS's Polygon loader builds a testlib checker,
// runs this program: its arguments are testlib's under CMS too.
//
// CMS hands a checker only files it made: the contestant's output that is
// missing never reaches a Batch checker (CMS scores it itself), and a missing
// correct output is the task's fault. Either is a judge error.

#include "judge_errors.h"
#include "message_text.h"
#include "protocols.h"
#include "standard_options.h"

namespace adapter {

namespace {

const Usage cmsUsage = {
    "input correct_output contestant_output [batch|outputonly]",
    "Judges contestant_output against the task input (CMS checker): the score on standard\n"
    "output, the contestant's message on the first line of standard error, ADMIN_MESSAGE\n"
    "lines for the administrators; exit 1 for a judge error.\n"};

constexpr int cmsJudgeError = 1;

// BatchAndOutput calls the checker with a fourth argument saying which of
// its two kinds the submission is; the check is the same for both.
bool takesArguments(int argc, char** argv) {
  if (argc == 4) return true;
  if (argc != 5) return false;
  const std::string_view kind = argv[4];
  return kind == "batch" || kind == "outputonly";
}

// The correct output is not read (the checkers compute what they need from
// the task input), only required.
Judgement judgeCall(const Adapter& adapter, const std::string& input, const std::string& correct,
                    const std::string& contestant) {
  const Judgement j = judgeAnswerFile(adapter, input, contestant);
  if (j.verdict == Verdict::judgeError) return j;
  if (const auto reason = unreadableFile(correct)) {
    return judgeError(
        printableUtf8("the jury's answer file " + correct + " cannot be opened: " + *reason));
  }
  return j;
}

// The message first: a score CMS takes is never followed by a failure.
int reportToCms(const Judgement& j) {
  std::string message = cmsAcceptable(j.message) + '\n';
  for (const auto& line : j.juryLines) message += "ADMIN_MESSAGE: " + cmsAcceptable(line) + '\n';
  if (j.verdict == Verdict::judgeError) {
    writeStandard(2, message);
    return cmsJudgeError;
  }
  if (!writeStandard(2, message)) return cmsJudgeError;
  if (!writeStandard(1, j.verdict == Verdict::accepted ? "1.0\n" : "0.0\n")) {
    writeStandard(2, "ADMIN_MESSAGE: " +
                         cmsAcceptable("judge error: the score cannot be written to standard "
                                       "output: " +
                                       writeFailureReason()) +
                         '\n');
    return cmsJudgeError;
  }
  return 0;
}

int cmsProgram(const Adapter& adapter, int argc, char** argv) {
  if (const auto code = standardOption(argc, argv, cmsUsage)) return *code;
  if (!takesArguments(argc, argv)) {
    writeStandard(2, usageLine(argv, cmsUsage));
    return cmsJudgeError;
  }
  return reportToCms(judgeCall(adapter, argv[1], argv[2], argv[3]));
}

}  // namespace

const Protocol cmsProtocol = {cmsProgram, cmsJudgeError};

}  // namespace adapter
