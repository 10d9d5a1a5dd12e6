// DMOJ, a testlib checker of its own (type: testlib), which DMOJ builds from
// the testlib form with -DDMOJ:
//   checker input output answer
// Exit 0 accepted, 1 wrong answer, 2 presentation error, 3 internal error;
// the files as testlib finds them. DMOJ shows the contestant the checker's
// standard output, not its standard error, and logs it on an internal error:
// the deciding text goes there, the jury's lines to standard error. Its
// sandbox refuses every file written, so there is no result file.

#include "protocols.h"
#include "standard_options.h"

namespace adapter {

namespace {

const Usage dmojUsage = {
    "input output answer",
    "Judges output against the task input (DMOJ testlib checker): exit 0 accepted, 1 wrong\n"
    "answer, 2 presentation error, 3 internal error; the message on standard output, the\n"
    "jury's lines on standard error. The answer file must exist; it is not read.\n"};

constexpr int dmojInternalError = 3;

int dmojProgram(const Adapter& adapter, int argc, char** argv) {
  if (const auto code = standardOption(argc, argv, dmojUsage)) return *code;
  // On standard output, where DMOJ's log takes it.
  if (argc != 4) {
    writeStandard(1, usageLine(argv, dmojUsage));
    return dmojInternalError;
  }
  const Judgement j = judgeTestlibFiles(adapter, argv[1], argv[2], argv[3]);
  return reportOnStandardStreams(j, testlibExitCode(j.verdict), dmojInternalError);
}

}  // namespace

const Protocol dmojProtocol = {dmojProgram, dmojInternalError};

}  // namespace adapter
