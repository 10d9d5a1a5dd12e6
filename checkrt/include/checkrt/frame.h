#pragma once
// The program frame: the start-up that runs a checker's main routine and the
// normal end after it. The arguments and the other endings have headers of
// their own.

namespace checkrt {

using MainRoutine = void (*)();

// Start-up (trap handlers, floating-point mode, channels, argument list),
// then the main routine, entered with an empty saved-frame link so that
// a back-trace ends with it, then the normal end.
[[noreturn]] void runProgram(MainRoutine mainRoutine, int argc, char** argv);

}  // namespace checkrt
