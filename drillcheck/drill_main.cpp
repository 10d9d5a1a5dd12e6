#include "drill_main.h"

#include "checkrt/arguments.h"
#include "checkrt/console_report.h"
#include "checkrt/endings.h"
#include "drill_task.h"
#include "validate_answer.h"
#include "verdict_lines.h"

namespace drillcheck {

namespace {

// Lives for the whole run, in static storage: 20 KB of tables would take
// the most of a small stack. Every entry a run reads it writes first.
DrillTask task;

}  // namespace

DrillFindings findings;

void drillMain() {
  findings = DrillFindings{};
  if (checkrt::argCount() != 2) {
    findings.verdict = DrillVerdict::usage;
    checkrt::writeText(usageHead);
    checkrt::writeText(checkrt::argText(0).view());
    checkrt::writeText(usageTail);
    checkrt::endLine();
    checkrt::ioCheck();
    return;
  }
  // The answer file is opened only once the task is read and its optimum known.
  readTask(task, checkrt::argText(1));
  findings.blockCount = task.blockCount;
  findings.massLimit = task.massLimit;
  computeOptimalTime(task);
  findings.optimalTime = task.optimalTime;
  validateAnswer(task, checkrt::argText(2));
}

const DrillFindings& drillFindings() {
  return findings;
}

}  // namespace drillcheck
