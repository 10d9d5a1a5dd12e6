// The lines the protocols write, and the two standard streams as ejudge and
// DMOJ read them: the deciding text first, where a system that shows only the
// beginning of a check's output shows it.

#include "protocols.h"

namespace adapter {

std::string joinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += line + '\n';
  return out;
}

int reportOnStandardStreams(const Judgement& j, int code, int judgeErrorCode) {
  if (!writeStandard(1, j.message + '\n')) {
    writeStandard(2, "judge error: the message cannot be written to standard output: " +
                         writeFailureReason() + '\n' + joinLines(j.juryLines));
    return judgeErrorCode;
  }
  if (!writeStandard(2, joinLines(j.juryLines))) return judgeErrorCode;
  return code;
}

}  // namespace adapter
