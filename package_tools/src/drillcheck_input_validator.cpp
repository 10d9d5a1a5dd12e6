// drillcheck-input-validator: accepts a drilling task file when the checker
// reads it without a fault and its optimum is the least time of a valid set
// of holes, which some answer can then reach.

#include <cstdint>
#include <string>

#include "canonical_layout.h"
#include "checkrt/arguments.h"
#include "checkrt/endings.h"
#include "drill_task.h"
#include "drill_time_sums.h"
#include "task_reading.h"
#include "validator_program.h"

namespace {

using drillcheck::DrillTask;
using package_tools::TaskFaults;

DrillTask task;

[[gnu::noinline]] void readDrillTask() {
  drillcheck::readTask(task, checkrt::argText(1));
}

// Where a failed reading stopped: the count, refused before any table entry
// is written, or the number it last read.
std::string faultPlace(const package_tools::TaskReading& reading) {
  if (reading.exitCode == checkrt::errorRangeCheck) return "the block count N";
  return package_tools::numberPlace(reading.lastNumber);
}

// With masses of at least 0 and every block at most M, the checker's scan
// finds the least time and some set of holes is valid; sums within 32 bits
// keep every piece mass and every time exact.
void checkModel(TaskFaults& faults) {
  const std::int32_t n = task.blockCount;
  if (n < 1) {
    faults.push_back("N = " + std::to_string(n) +
                     ": a rock needs at least one block, else every answer is rejected");
    return;
  }
  std::int64_t totalMass = 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    if (task.blockMass[i] > task.massLimit) {
      faults.push_back("block " + std::to_string(i) + " weighs more than M = " +
                       std::to_string(task.massLimit) + ": no answer can be accepted");
      return;
    }
    if (task.blockMass[i] < 0 || task.jointMass[i] < 0) {
      faults.push_back(std::string(task.blockMass[i] < 0 ? "block " : "joint ") +
                       std::to_string(i) +
                       " has a negative mass: the checker's optimum may then miss the least "
                       "time");
      return;
    }
    totalMass += std::int64_t{task.blockMass[i]} + task.jointMass[i];
  }
  if (totalMass > INT32_MAX) {
    faults.push_back("the rock's mass, " + std::to_string(totalMass) +
                     ", is beyond the checker's 32-bit sums");
  }
  if (const std::string fault = package_tools::drillTimesFault(task); !fault.empty()) {
    faults.push_back(fault);
  }
}

TaskFaults validateDrill(std::string_view bytes, const package_tools::ValidatorOptions& options) {
  TaskFaults faults;
  if (const package_tools::TaskReading reading =
          package_tools::readAsTheChecker(readDrillTask, bytes);
      reading.exitCode != 0) {
    faults.push_back("drillcheck cannot read the task (" +
                     package_tools::readingFault(reading.exitCode) + ") at " + faultPlace(reading));
    return faults;
  }
  const std::string extended = package_tools::withTokenAfterEnd(bytes);
  if (package_tools::readAsTheChecker(readDrillTask, extended).exitCode != 0) {
    faults.push_back(
        "the file ends before the task does: a number is missing (drillcheck would read it as "
        "0)");
    return faults;
  }
  // That reading read the same task as the first.
  checkModel(faults);
  if (options.strict && task.blockCount >= 1) {
    using package_tools::TokenForm;
    const std::string fault = package_tools::canonicalFault(
        bytes, {{1, {TokenForm::integer, TokenForm::integer}},
                {task.blockCount, {TokenForm::integer}},
                {task.blockCount - 1, {TokenForm::integer, TokenForm::integer}}});
    if (!fault.empty()) faults.push_back(fault);
  }
  return faults;
}

}  // namespace

int main(int argc, char** argv) {
  return package_tools::validatorMain(argc, argv, "drillcheck-input-validator", validateDrill);
}
