#include "task_reading.h"

#include "checker_run.h"
#include "checkrt/frame.h"
#include "checkrt/io_status.h"

namespace package_tools {

std::uint16_t runReading(checkrt::MainRoutine reading, std::string_view task) {
  // The report of a run-time error is not shown: its code says what failed.
  return adapter::runCheckerOnAnswer({"validator", reading}, "", task).exitCode;
}

std::string withTokenAfterEnd(std::string_view task) {
  // The line feed ends a last line that has none, so the token stands alone.
  return std::string(task) + "\n?\n";
}

std::string readingFault(std::uint16_t code) {
  const std::string head = "run-time error " + std::to_string(code) + ": ";
  switch (code) {
    case checkrt::ioBadNumber:
      return head +
             "a token that is not a number as the checker reads numbers, or no number "
             "left where one is read";
    case checkrt::errorRangeCheck:
      return head + "a count outside the checker's tables";
    case checkrt::errorFloatOverflow:
      return head + "a number too large for a double";
    default:
      return head + "the reading failed";
  }
}

}  // namespace package_tools
