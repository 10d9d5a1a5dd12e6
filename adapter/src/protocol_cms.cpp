// CMS: checker input correct_output contestant_output
// Standard output holds the score; the first line of standard error is the
// contestant's message and "ADMIN_MESSAGE:" lines are for the administrators.
// A judge error is a non-zero exit, which fails the evaluation.

#include "message_text.h"
#include "protocols.h"

namespace adapter {

int runCms(const Adapter& adapter, int argc, char** argv) {
  if (argc != 4) {
    writeAll(2, std::string("usage: ") + argv[0] + " input correct_output contestant_output\n");
    return 1;
  }
  const Judgement j = judgeAnswerFile(adapter, argv[1], argv[3]);
  std::string message = cmsAcceptable(j.summary) + '\n';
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
