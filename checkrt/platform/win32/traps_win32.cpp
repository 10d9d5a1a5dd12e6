// Traps on Win32: an unhandled-exception filter records the fault and sends
// the faulting thread on to a continuation that raises the run-time error, so
// the report is written by the program itself, outside the filter.

#include "win32_platform.h"

namespace checkrt::platform {

namespace {

struct ExceptionKind {
  DWORD code;
  TrapKind kind;
};

constexpr ExceptionKind exceptionKinds[] = {
    {EXCEPTION_INT_DIVIDE_BY_ZERO, TrapKind::integerDivideByZero},
    {EXCEPTION_FLT_DIVIDE_BY_ZERO, TrapKind::floatDivideByZero},
    {EXCEPTION_ARRAY_BOUNDS_EXCEEDED, TrapKind::arrayBoundsExceeded},
    {EXCEPTION_STACK_OVERFLOW, TrapKind::stackOverflow},
    {EXCEPTION_FLT_OVERFLOW, TrapKind::floatOverflow},
    {EXCEPTION_FLT_UNDERFLOW, TrapKind::floatUnderflow},
    {EXCEPTION_FLT_INVALID_OPERATION, TrapKind::floatInvalidOperation},
    {EXCEPTION_FLT_STACK_CHECK, TrapKind::floatStackCheck},
    {EXCEPTION_INT_OVERFLOW, TrapKind::integerOverflow},
    {EXCEPTION_ACCESS_VIOLATION, TrapKind::accessViolation},
    {EXCEPTION_FLT_DENORMAL_OPERAND, TrapKind::floatDenormalOperand},
    {EXCEPTION_SINGLE_STEP, TrapKind::singleStep},
    {EXCEPTION_IN_PAGE_ERROR, TrapKind::inPageError},
    {EXCEPTION_ILLEGAL_INSTRUCTION, TrapKind::illegalInstruction},
    {EXCEPTION_PRIV_INSTRUCTION, TrapKind::privilegedInstruction},
};

// The run-time library's trap table gives the number and the reset flag of
// the kind; the continuation resets the unit on the faulting thread. One
// record: it is taken as soon as the continuation starts, and a fault while
// it is still held is left to the platform.
struct TrapRecord {
  const void* location;
  void* const* frame;
  const void* stackPointer;
  TrapKind kind;
};

TrapRecord pending;
volatile LONG recordHeld = 0;

TrapContinuation continuation = nullptr;

// The exit code of a trap of no other kind (the trap table's 217).
constexpr std::uint16_t otherTrapExitCode = 217;

// After a stack overflow the faulting stack has no room for the report.
alignas(16) char continuationStack[64 * 1024];

const ExceptionKind* kindOf(DWORD code) {
  for (const ExceptionKind& kind : exceptionKinds) {
    if (kind.code == code) return &kind;
  }
  return nullptr;
}

// Entered in place of the faulting instruction, on the continuation stack.
[[noreturn]] void resumeAfterTrap() {
  const TrapRecord record = pending;
  InterlockedExchange(&recordHeld, 0);
  continuation(record.kind, record.location, record.frame, record.stackPointer);
  exitProcess(otherTrapExitCode);  // not reached: the continuation ends the process
}

// The faulting thread's frame, stack and instruction registers, 32- or 64-bit.
#if defined(_WIN64)
using Register = DWORD64;
Register& framePointer(CONTEXT& context) {
  return context.Rbp;
}
Register& stackPointer(CONTEXT& context) {
  return context.Rsp;
}
Register& instructionPointer(CONTEXT& context) {
  return context.Rip;
}
WORD& x87StatusWord(CONTEXT& context) {
  return context.FltSave.StatusWord;
}
// A zero return address, then the caller's 32 bytes of home space, with the
// stack aligned as a call leaves it.
constexpr std::size_t continuationSlots = 8;
constexpr std::size_t returnSlot = continuationSlots - 1;
#else
using Register = DWORD;
Register& framePointer(CONTEXT& context) {
  return context.Ebp;
}
Register& stackPointer(CONTEXT& context) {
  return context.Esp;
}
Register& instructionPointer(CONTEXT& context) {
  return context.Eip;
}
DWORD& x87StatusWord(CONTEXT& context) {
  return context.FloatSave.StatusWord;
}
constexpr std::size_t continuationSlots = 4;
constexpr std::size_t returnSlot = 0;
#endif

// The x87 exception flags and their summary bits: a context resumed with
// them set would trap again at its first waiting x87 instruction.
constexpr DWORD pendingFloatingPointFlags = 0x80BF;

bool isFloatingPointException(DWORD code) {
  return code >= EXCEPTION_FLT_DENORMAL_OPERAND && code <= EXCEPTION_FLT_UNDERFLOW;
}

LONG WINAPI onException(EXCEPTION_POINTERS* pointers) {
  const DWORD code = pointers->ExceptionRecord->ExceptionCode;
  const ExceptionKind* kind = kindOf(code);
  if (kind == nullptr || continuation == nullptr || InterlockedExchange(&recordHeld, 1) != 0) {
    return EXCEPTION_CONTINUE_SEARCH;
  }
  CONTEXT& context = *pointers->ContextRecord;
  pending = {pointers->ExceptionRecord->ExceptionAddress,
             reinterpret_cast<void* const*>(framePointer(context)),
             reinterpret_cast<const void*>(stackPointer(context)), kind->kind};
  if (isFloatingPointException(code)) x87StatusWord(context) &= ~pendingFloatingPointFlags;
  // A zero return address and frame link: nothing walks past the continuation.
  auto* top =
      reinterpret_cast<Register*>(continuationStack + sizeof continuationStack) - continuationSlots;
  top[returnSlot] = 0;
  stackPointer(context) = reinterpret_cast<Register>(top + returnSlot);
  framePointer(context) = 0;
  instructionPointer(context) = reinterpret_cast<Register>(&resumeAfterTrap);
  return EXCEPTION_CONTINUE_EXECUTION;
}

}  // namespace

namespace {

// The filter installTrapHandler replaced.
LPTOP_LEVEL_EXCEPTION_FILTER replacedFilter = nullptr;

}  // namespace

bool installTrapHandler(TrapContinuation onError) {
  continuation = onError;
  replacedFilter = SetUnhandledExceptionFilter(onException);
  return true;
}

void removeTrapHandler() {
  continuation = nullptr;
  SetUnhandledExceptionFilter(nullptr);
}

void restoreTrapHandling() {
  continuation = nullptr;
  SetUnhandledExceptionFilter(replacedFilter);
  replacedFilter = nullptr;
}

}  // namespace checkrt::platform
