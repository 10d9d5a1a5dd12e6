#include "drill_main.h"

#include "checkrt/arguments.h"
#include "checkrt/console_report.h"
#include "checkrt/cp850.h"
#include "checkrt/endings.h"
#include "drill_task.h"
#include "validate_answer.h"

namespace drillcheck {

using checkrt::operator""_cp850;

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
    checkrt::writeText("Süntaks on: "_cp850);
    checkrt::writeText(checkrt::argText(0).view());
    checkrt::writeText(" sisendfail väljundfail"_cp850);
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
