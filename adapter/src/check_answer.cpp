// One check: the checker run once on the task and the answer, its record
// judged.

#include "judge_errors.h"
#include "message_text.h"
#include "protocols.h"

namespace adapter {

namespace {

using checker_run::CheckFile;

Judgement check(const Adapter& adapter, const std::string& taskPath, const CheckFile& answer,
                const AnswerName& name) {
  // An empty path would make the checker read the task from standard input.
  if (taskPath.empty()) return judgeError("the task input file's path is empty");
  const checker_run::CheckerRun run =
      checker_run::runChecker(adapter.checker, CheckFile::atPath(taskPath), answer);
  return adapter.judge(run, name);
}

}  // namespace

Judgement judgeTeamOutput(const Adapter& adapter, const std::string& taskPath) {
  // Tested here and not in check(), because an answer file can be judged even when standard input
  // is closed.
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

}  // namespace adapter
