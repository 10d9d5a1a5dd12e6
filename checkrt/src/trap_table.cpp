/*
 * Maps each kind of trap to a run-time error number and raises that error, passing on the trap's
 * location, frame and stack pointer unchanged. The lookup has no side effects.
 */
#include "trap_table.h"

#include "checkrt/endings.h"
#include "exit_sequence.h"
#include "platform/platform.h"

namespace checkrt {

TrapEntry trapEntry(platform::TrapKind kind) {
  using platform::TrapKind;
  switch (kind) {
    case TrapKind::integerDivideByZero:
      return {errorDivisionByZero, false};
    case TrapKind::floatDivideByZero:
      return {errorDivisionByZero, true};
    case TrapKind::arrayBoundsExceeded:
      return {errorRangeCheck, false};
    case TrapKind::stackOverflow:
      return {errorStackOverflow, false};
    case TrapKind::floatOverflow:
      return {errorFloatOverflow, true};
    case TrapKind::floatUnderflow:
      return {errorFloatUnderflow, true};
    case TrapKind::floatInvalidOperation:
    case TrapKind::floatStackCheck:
      return {errorInvalidOperation, true};
    case TrapKind::integerOverflow:
      return {errorIntegerOverflow, false};
    case TrapKind::accessViolation:
      return {errorAccessViolation, false};
    case TrapKind::floatDenormalOperand:
      return {errorAccessViolation, true};
    // These kinds leave the switch for the shared 217 below. With no default label, a compiler can
    // warn when a new kind is not listed.
    case TrapKind::singleStep:
    case TrapKind::inPageError:
    case TrapKind::illegalInstruction:
    case TrapKind::privilegedInstruction:
      break;
  }
  return {errorOtherTrap, false};
}

void trapContinuation(platform::TrapKind kind, const void* location, void* const* frame,
                      const void* stackPointer) {
  const TrapEntry entry = trapEntry(kind);
  // Must come before the raise, which gets no word of the flag: floatOverflow gives {205, true}
  // and resets first, integerOverflow gives {215, false} and skips it.
  if (entry.resetsFloatingPoint) platform::resetFloatingPoint();
  raiseRunError(entry.number, location, frame, stackPointer);
}

}  // namespace checkrt
