// tourcheck-input-validator: accepts a tour task file when the checker reads
// it without a fault and can judge every answer to it, by a bound on the
// tours stricter than the checker needs (checkLegs).

#include <cfloat>
#include <cstdint>
#include <string>

#include "canonical_layout.h"
#include "checkrt/arguments.h"
#include "checkrt/endings.h"
#include "checkrt/extended.h"
#include "leg_length.h"
#include "task_input.h"
#include "task_reading.h"
#include "tour_state.h"
#include "validator_program.h"

namespace {

using package_tools::TaskFaults;

// No count at all yet; the checker never stores one above 100.
constexpr std::int16_t noCityCount = INT16_MAX;

// The reading as the checker does it, then its next real step, which raises
// an overflow held from the last coordinate.
[[gnu::noinline]] void readTour() {
  tourcheck::readTaskInput(checkrt::argText(1));
  checkrt::realStep();
}

// A reading of the task, and the count it left in the checker's state.
struct TourReading {
  package_tools::TaskReading run;
  std::int16_t cityCount = noCityCount;
};

TourReading readTourTask(std::string_view task) {
  tourcheck::cityCount = noCityCount;
  TourReading reading;
  reading.run = package_tools::readAsTheChecker(readTour, task);
  reading.cityCount = tourcheck::cityCount;
  return reading;
}

// Where a failed reading stopped: the count, or the number it last read.
std::string faultPlace(const TourReading& reading) {
  if (reading.cityCount == noCityCount) return "the city count N";
  return package_tools::numberPlace(reading.run.lastNumber);
}

// Every leg the checker may compute, by its own legLength on the task it
// reads: the first pair whose leg is beyond the double range ends the pass
// with run-time error 205.
std::int16_t legFrom = 0;
std::int16_t legTo = 0;
double longestLeg = 0;

[[gnu::noinline]] void measureLegs() {
  tourcheck::readTaskInput(checkrt::argText(1));
  longestLeg = 0;
  for (legFrom = 1; legFrom <= tourcheck::cityCount; ++legFrom) {
    for (legTo = static_cast<std::int16_t>(legFrom + 1); legTo <= tourcheck::cityCount; ++legTo) {
      const double leg = tourcheck::legLength(legFrom, legTo);
      if (leg > longestLeg) longestLeg = leg;
    }
  }
}

// A tour of N legs that each fit may still sum beyond the double range, which
// ends the checker with run-time error 205 on a valid answer. N times the
// longest leg bounds every tour and every partial sum; half the range leaves
// room for the sums' roundings.
void checkLegs(std::string_view task, TaskFaults& faults) {
  if (package_tools::readAsTheChecker(measureLegs, task).exitCode == checkrt::errorFloatOverflow) {
    faults.push_back("the distance between cities " + std::to_string(legFrom) + " and " +
                     std::to_string(legTo) + " is beyond the double range");
    return;
  }
  if (longestLeg > DBL_MAX / 2 / tourcheck::cityCount) {
    faults.push_back("a tour of these cities can be longer than the double range");
  }
}

TaskFaults validateTour(std::string_view task, const package_tools::ValidatorOptions& options) {
  TaskFaults faults;
  const TourReading reading = readTourTask(task);
  if (reading.run.exitCode != 0) {
    faults.push_back("tourcheck cannot read the task (" +
                     package_tools::readingFault(reading.run.exitCode) + ") at " +
                     faultPlace(reading));
    return faults;
  }
  if (readTourTask(package_tools::withTokenAfterEnd(task)).run.exitCode != 0) {
    faults.push_back(
        "the file ends before the task does: a number is missing (tourcheck would read it as 0)");
    return faults;
  }
  if (reading.cityCount < 1) {
    faults.push_back("N = " + std::to_string(reading.cityCount) +
                     ": a task needs at least one city, else every answer is rejected");
    return faults;
  }
  checkLegs(task, faults);
  if (options.strict) {
    using package_tools::TokenForm;
    const std::string fault = package_tools::canonicalFault(
        task, {{1, {TokenForm::integer}}, {reading.cityCount, {TokenForm::real, TokenForm::real}}});
    if (!fault.empty()) faults.push_back(fault);
  }
  return faults;
}

}  // namespace

int main(int argc, char** argv) {
  return package_tools::validatorMain(argc, argv, "tourcheck-input-validator", validateTour);
}
