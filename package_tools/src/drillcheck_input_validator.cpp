// drillcheck-input-validator: accepts a drilling task file when the checker
// reads it without a fault and its optimum is the least time of a valid set
// of holes, which some answer can then reach.

#include <algorithm>
#include <cstdint>
#include <string>

#include "canonical_layout.h"
#include "checkrt/arguments.h"
#include "checkrt/endings.h"
#include "drill_task.h"
#include "task_reading.h"
#include "validator_program.h"

namespace {

using drillcheck::DrillTask;
using package_tools::Findings;

DrillTask task;

[[gnu::noinline]] void readDrillTask() {
  drillcheck::readTask(task, checkrt::argText(1));
}

void fillTables(std::int32_t value) {
  for (std::int32_t i = 0; i <= drillcheck::maxBlocks; ++i) {
    task.blockMass[i] = value;
    task.jointMass[i] = value;
  }
}

// Where a failed reading stopped. Its tables tell, since a failed read stores 0
// and nothing after it is stored: an entry is reached when two readings, over
// tables filled with different values, leave the same value in it.
std::string faultPlace(std::string_view bytes) {
  static DrillTask first;
  fillTables(INT32_MIN);
  package_tools::readingExitCode(readDrillTask, bytes);
  first = task;
  fillTables(INT32_MAX);
  package_tools::readingExitCode(readDrillTask, bytes);
  auto reached = [](const std::int32_t* a, const std::int32_t* b, std::int32_t last) {
    std::int32_t count = 0;
    while (count < last && a[count + 1] == b[count + 1]) ++count;
    return count;
  };
  // The count a failed reading left may be any integer: only what the tables
  // hold is searched, and n - 1 stays in range.
  const std::int32_t n = std::clamp(task.blockCount, std::int32_t{0}, drillcheck::maxBlocks);
  const std::int32_t blocks = reached(first.blockMass, task.blockMass, n);
  const std::int32_t joints = reached(first.jointMass, task.jointMass, n - 1);
  if (joints > 0) return "joint " + std::to_string(joints);
  if (blocks > 0) return "block " + std::to_string(blocks);
  return "the first line (N and M)";
}

// With masses of at least 0 and every block at most M, the checker's scan
// finds the least time and some set of holes is valid; sums within 32 bits
// keep every piece mass and every time exact.
void checkModel(Findings& findings) {
  const std::int32_t n = task.blockCount;
  if (n < 1) {
    findings.push_back("N = " + std::to_string(n) +
                       ": a rock needs at least one block, else every answer is rejected");
    return;
  }
  std::int64_t totalMass = 0;
  std::int64_t longest = 0;
  std::int64_t shortest = 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    if (task.blockMass[i] > task.massLimit) {
      findings.push_back("block " + std::to_string(i) + " weighs more than M = " +
                         std::to_string(task.massLimit) + ": no answer can be accepted");
      return;
    }
    if (task.blockMass[i] < 0 || task.jointMass[i] < 0) {
      findings.push_back(std::string(task.blockMass[i] < 0 ? "block " : "joint ") +
                         std::to_string(i) +
                         " has a negative mass: the checker's optimum may then miss the least "
                         "time");
      return;
    }
    totalMass += std::int64_t{task.blockMass[i]} + task.jointMass[i];
    (task.drillTime[i] > 0 ? longest : shortest) += task.drillTime[i];
  }
  if (totalMass > INT32_MAX) {
    findings.push_back("the rock's mass, " + std::to_string(totalMass) +
                       ", is beyond the checker's 32-bit sums");
  }
  if (longest > INT32_MAX || shortest < INT32_MIN) {
    findings.push_back("the drilling times can add up beyond the checker's 32-bit sums");
  }
}

Findings validateDrill(std::string_view bytes, const package_tools::ValidatorOptions& options) {
  Findings findings;
  if (const std::uint16_t code = package_tools::readingExitCode(readDrillTask, bytes); code != 0) {
    findings.push_back(
        "drillcheck cannot read the task (" + package_tools::readingFault(code) + ") at " +
        (code == checkrt::errorRangeCheck ? "the block count N" : faultPlace(bytes)));
    return findings;
  }
  const std::string extended = package_tools::withTokenAfterEnd(bytes);
  if (package_tools::readingExitCode(readDrillTask, extended) != 0) {
    findings.push_back("the file ends before " + faultPlace(extended) +
                       " is complete (drillcheck would read a missing number as 0)");
    return findings;
  }
  // That reading read the same task as the first.
  checkModel(findings);
  if (options.strict && task.blockCount >= 1) {
    using package_tools::TokenForm;
    const std::string fault = package_tools::canonicalFault(
        bytes, {{1, {TokenForm::integer, TokenForm::integer}},
                {task.blockCount, {TokenForm::integer}},
                {task.blockCount - 1, {TokenForm::integer, TokenForm::integer}}});
    if (!fault.empty()) findings.push_back(fault);
  }
  return findings;
}

}  // namespace

int main(int argc, char** argv) {
  return package_tools::validatorMain(argc, argv, "drillcheck-input-validator", validateDrill);
}
