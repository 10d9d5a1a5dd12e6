// The drilling checker: exactly one line and exit 0, the verdict in the text.
// A run-time error arises only while the task input is read (or the usage line
// is written), so it is never the answer's fault.

#include "judge_common.h"
#include "judgement.h"

namespace adapter {

Judgement judgeDrillRun(const CheckerRun& run) {
  if (auto unreadable = unreadableRun(run)) return *unreadable;
  const std::vector<std::string> lines = *splitReportLines(run.output);
  if (const auto report = findRunErrorReport(lines)) {
    if (report->number != run.code || report->firstLine != 0) {
      return unknownOutput(run, drillLines(), lines);
    }
    return taskOrEnvironmentFault(report->number, glossedReport(lines, *report));
  }
  if (run.code != 0 || lines.size() != 1) return unknownOutput(run, drillLines(), lines);
  const auto matched = matchLine(drillLines(), lines[0]);
  if (!matched) return unknownOutput(run, drillLines(), lines);
  Judgement j;
  switch (matched->pattern->role) {
    case LineRole::accepted:
      j.verdict = Verdict::accepted;
      break;
    case LineRole::wrongAnswer:
      j.verdict = Verdict::wrongAnswer;
      break;
    case LineRole::presentationError:
      j.verdict = Verdict::presentationError;
      break;
    case LineRole::judgeError:
    case LineRole::usage:
    case LineRole::warning:
      return judgeError(matched->glossed, {});
  }
  j.summary = matched->glossed;
  j.juryLines = {matched->glossed};
  return j;
}

}  // namespace adapter
