// One check: the checker run once on the task and the answer, its record
// judged.

#include <new>

#include "judge_errors.h"
#include "message_text.h"
#include "protocols.h"

namespace adapter {

namespace {

using checker_run::CheckFile;

Judgement check(const Adapter& adapter, const std::string& taskPath, const CheckFile& answer,
                const AnswerName& name) {
  if (!adapter.hostFaults.limits.empty()) return judgeError(adapter.hostFaults.limits);
  // An empty path would make the checker read the task from standard input.
  if (taskPath.empty()) return judgeError("the task input file's path is empty");
  const checker_run::CheckerRun run =
      checker_run::runChecker(adapter.checker, CheckFile::atPath(taskPath), answer);
  return adapter.judge(run, name);
}

}  // namespace

Judgement judgeTeamOutput(const Adapter& adapter, const std::string& taskPath) {
  if (!adapter.hostFaults.standardInput.empty()) {
    return judgeError("no team output: " + adapter.hostFaults.standardInput);
  }
  return check(adapter, taskPath, CheckFile::standardInput(),
               AnswerName{"the team output (standard input)"});
}

Judgement judgeAnswerFile(const Adapter& adapter, const std::string& taskPath,
                          const std::string& answerPath) {
  if (namesClosedStandardInput(answerPath)) {
    return judgeError(printableUtf8("the answer file " + answerPath +
                                    " is standard input, which the host closed"));
  }
  return check(adapter, taskPath, CheckFile::atPath(answerPath),
               AnswerName{printableUtf8("the answer file " + answerPath)});
}

int runProtocol(const Protocol& protocol, const Adapter& adapter, int argc, char** argv) {
  try {
    return protocol.program(adapter, argc, argv);
  } catch (const std::bad_alloc&) {
    writeStandard(2,
                  "judge error: the adapter ran out of memory (its data-size or "
                  "address-space limit is too small)\n");
    return protocol.judgeErrorCode;
  }
}

std::string joinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += line + '\n';
  return out;
}

}  // namespace adapter
