// The start-up: the trap handler, the floating-point mode, the run state with
// its channels and argument list, then the main routine and the normal end.

#include "checkrt/frame.h"

#include "channel.h"
#include "checkrt/io_status.h"
#include "exit_sequence.h"
#include "platform/platform.h"
#include "run_environment.h"
#include "run_state.h"
#include "trap_table.h"

namespace checkrt {

namespace {

// The report's output goes where the run's environment writes it out.
void openReportChannel(Channel& channel, platform::Handle handle) {
  openChannel(channel, handle, ChannelMode::output);
  channel.writeOut = runState.environment->writeOut;
  channel.context = runState.environment->context;
}

}  // namespace

void initialiseRunState(int argc, char** argv) {
  const platform::Handle handles[3] = {platform::standardHandle(0), platform::standardHandle(1),
                                       platform::standardHandle(2)};
  initialiseRunStateOn(handles, argc, argv);
}

void initialiseRunStateOn(const platform::Handle (&handles)[3], int argc, char** argv) {
  for (int i = 0; i < 3; ++i) runState.standardHandles[i] = handles[i];
  openChannel(runState.standardInput, runState.standardHandles[0], ChannelMode::input);
  openReportChannel(runState.consoleReport, runState.standardHandles[1]);
  openReportChannel(runState.errorReport, runState.standardHandles[1]);
  openChannel(runState.standardError, runState.standardHandles[2], ChannelMode::output);
  // Arguments that arrive split are the list; it only points at them.
  runState.argumentCount = argc;
  runState.arguments = argv;
  IoStatus = 0;
}

void runProgram(MainRoutine mainRoutine, int argc, char** argv) {
  // A process whose platform refuses the handler runs without it: a fault then
  // ends it the platform's way, as it would have before.
  platform::installTrapHandler(trapContinuation);
  platform::resetFloatingPoint();
  runState.stackTop = __builtin_frame_address(0);
  runState.environment = &processEnvironment;
  initialiseRunState(argc, argv);
  splitPlatformCommandLine();
  platform::checkrtEnterWithEmptyFrameLink(mainRoutine);
  exitSequence();
}

}  // namespace checkrt
