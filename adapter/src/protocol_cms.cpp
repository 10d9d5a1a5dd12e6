// CMS: checker input correct_output contestant_output
// Standard output holds the score; the first line of standard error is the
// contestant's message and "ADMIN_MESSAGE:" lines are for the administrators.
// A judge error is a non-zero exit, which fails the evaluation.

#include "message_text.h"
#include "protocols.h"
#include "standard_options.h"

namespace adapter {

namespace {

const Usage cmsUsage = {
    "input correct_output contestant_output",
    "Judges contestant_output against the task input (CMS checker): the score on standard\n"
    "output, the contestant's message on the first line of standard error, ADMIN_MESSAGE\n"
    "lines for the administrators; exit 1 for a judge error.\n"};

}  // namespace

int runCms(const Adapter& adapter, int argc, char** argv) {
  if (const auto code = standardOption(argc, argv, cmsUsage)) return *code;
  if (argc != 4) {
    writeAll(2, usageLine(argv, cmsUsage));
    return 1;
  }
  const Judgement j = judgeAnswerFile(adapter, argv[1], argv[3]);
  std::string message = cmsAcceptable(j.message) + '\n';
  for (const auto& line : j.juryLines) message += "ADMIN_MESSAGE: " + cmsAcceptable(line) + '\n';
  if (j.verdict == Verdict::judgeError) {
    writeAll(2, message);
    return 1;
  }
  writeAll(1, j.verdict == Verdict::accepted ? "1.0\n" : "0.0\n");
  writeAll(2, message);
  return 0;
}

}  // namespace adapter
