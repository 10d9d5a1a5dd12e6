#include "drill_main.h"

#include "checkrt/console_report.h"
#include "checkrt/cp850.h"
#include "checkrt/frame.h"
#include "drill_task.h"
#include "validate_answer.h"

namespace drillcheck {

using checkrt::operator""_cp850;

void drillMain() {
  if (checkrt::argCount() != 2) {
    checkrt::writeText("Süntaks on: "_cp850);
    checkrt::writeText(checkrt::argText(0).view());
    checkrt::writeText(" sisendfail väljundfail"_cp850);
    checkrt::endLine();
    checkrt::ioCheck();
    return;
  }
  // Lives for the whole run; the answer file is opened only once the task is
  // read and its optimum known.
  drillcheck::DrillTask task;
  drillcheck::readTask(task, checkrt::argText(1));
  drillcheck::computeOptimalTime(task);
  drillcheck::validateAnswer(task, checkrt::argText(2));
}

}  // namespace drillcheck
