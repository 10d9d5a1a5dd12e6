#include "task_reading.h"

#include "checker_run.h"
#include "checkrt/endings.h"
#include "checkrt/frame.h"
#include "checkrt/io_status.h"
#include "checkrt/run_error_meaning.h"

namespace package_tools {

std::uint16_t readingExitCode(checkrt::MainRoutine reading, std::string_view task) {
  using checker_run::CheckFile;
  // The report of a run-time error is not shown: its code says what failed.
  const checker_run::CheckerRun run = checker_run::runChecker(
      {"validator", reading}, CheckFile::ofBytes(task), CheckFile::ofBytes(""));
  return run.ran() ? run.exitCode : readingNotRun;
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

}  // namespace package_tools
