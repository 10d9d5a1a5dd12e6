#include "task_reading.h"

#include "checker_run.h"
#include "checkrt/endings.h"
#include "checkrt/frame.h"
#include "checkrt/io_status.h"
#include "checkrt/run_error_meaning.h"

namespace package_tools {

TaskReading readAsTheChecker(checkrt::MainRoutine reading, std::string_view task) {
  using checker_run::CheckFile;
  // The report of a run-time error is not shown: its code says what failed.
  const checker_run::CheckerRun run = checker_run::runChecker(
      {"validator", reading}, CheckFile::ofBytes(task), CheckFile::ofBytes(""));
  if (!run.ran()) return {readingNotRun, {}};
  return {run.exitCode, run.lastNumber};
}

std::string withTokenAfterEnd(std::string_view task) {
  // The line feed ends a last line that has none, so the token stands alone.
  return std::string(task) + "\n?\n";
}

std::string readingFault(std::uint16_t code) {
  if (code == readingNotRun) {
    return "the reading cannot be run here: the system refuses the run-time library's trap "
           "handler (rt_sigaction or rt_sigprocmask)";
  }
  return "run-time error " + std::to_string(code) + ": " +
         std::string(checkrt::runErrorMeaning(code));
}

std::string numberPlace(const checkrt::NumberPlace& number) {
  const std::string line = "line " + std::to_string(number.line);
  if (!number.textKept) return line;
  if (number.text.length == 0) return line + " (the file ends there)";
  const std::string_view token = number.text.view();
  // A token from the file: only its start, which tells it.
  return line + " (the token " + std::string(token.substr(0, 40)) +
         (token.size() > 40 ? "..." : "") + ")";
}

}  // namespace package_tools
