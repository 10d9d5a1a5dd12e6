#include "tour_main.h"

#include "answer_file.h"
#include "checkrt/arguments.h"
#include "checkrt/console_report.h"
#include "checkrt/endings.h"
#include "length_verdict.h"
#include "report_lines.h"
#include "route_checks.h"
#include "task_input.h"

namespace tourcheck {
namespace {

[[gnu::always_inline]] inline void checkArguments() {
  if (checkrt::argCount() == 2) return;
  findings.verdict = TourVerdict::usage;
  checkrt::writeText(usageHead);
  checkrt::writeText(checkrt::argText(0).view());
  checkrt::writeText(usageTail);
  checkrt::endLine();
  checkrt::ioCheck();
  checkrt::halt(1);
}

}  // namespace

// The phases are inlined here: a run-time error report then shows this routine
// (and legLength) as its frames, whichever phase failed. Each file is read
// whole and closed before the next phase starts, so the warnings always
// precede the verdict.
void tourMain() {
  resetTourState();
  checkArguments();
  readTaskInput(checkrt::argText(1));
  readAnswer(checkrt::argText(2));
  checkRoute();
  judgeLength();
}

const TourFindings& tourFindings() {
  return findings;
}

}  // namespace tourcheck
