// The three endings and the exit sequence they share: halt, run-time errors
// (RunError, ioCheck, traps through the trap table, held overflows) and,
// through runProgram, the normal end.

#include "checkrt/endings.h"

#include <cstdint>

#include "channel.h"
#include "checkrt/io_status.h"
#include "error_report.h"
#include "exit_sequence.h"
#include "platform/platform.h"
#include "run_environment.h"
#include "run_state.h"

namespace checkrt {

void halt(std::uint8_t code) {
  runState.exitCode = code;
  exitSequence();
}

void RunError(std::uint16_t number) {
  raiseRunError(number, CHECKRT_CALLER_SITE());
}

void ioCheck() {
  if (IoStatus == 0) return;
  const std::uint16_t number = IoStatus;
  IoStatus = 0;
  raiseRunError(number, CHECKRT_CALLER_SITE());
}

void raiseRunError(std::uint16_t number, const void* location, void* const* frame,
                   const void* stackFloor) {
  // A fault while the report is written: the first error's number stands, and
  // so does the part of its report that was not yet written out.
  if (runState.exiting) {
    if (!runState.faultedWhileExiting && runState.errorReport.pending > 0) {
      runState.faultedWhileExiting = true;  // the write-out may be what faulted
      writeOutPending(runState.errorReport);
    }
    exitSequence();
  }
  runState.errorNumber = number;
  runState.errorRaised = true;
  runState.exitCode = number;
  runState.errorLocation = location;
  runState.errorFrame = frame;
  runState.stackFloor = stackFloor;
  exitSequence();
}

void exitSequence() {
  if (!runState.exiting) {
    runState.exiting = true;
    if (runState.errorRaised) writeErrorReport();
  }
  const RunEnvironment& environment = *runState.environment;
  environment.end(environment.context, runState.exitCode);
}

}  // namespace checkrt
