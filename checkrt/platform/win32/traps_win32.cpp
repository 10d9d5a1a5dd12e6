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
// the kind; the continuation resets the unit on the faulting thread.
struct TrapRecord {
  const void* location;
  void* const* frame;
  const void* stackPointer;
  TrapKind kind;
};

constexpr int pendingLimit = 16;
TrapRecord pending[pendingLimit];
volatile LONG pendingCount = 0;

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
  const TrapRecord record = pending[InterlockedDecrement(&pendingCount)];
  continuation(record.kind, record.location, record.frame, record.stackPointer);
  exitProcess(otherTrapExitCode);  // not reached: the continuation ends the process
}

// The x87 exception flags and their summary bits: a context resumed with
// them set would trap again at its first waiting x87 instruction.
constexpr DWORD pendingFloatingPointFlags = 0x80BF;

bool isFloatingPointException(DWORD code) {
  return code >= EXCEPTION_FLT_DENORMAL_OPERAND && code <= EXCEPTION_FLT_UNDERFLOW;
}

LONG WINAPI onException(EXCEPTION_POINTERS* pointers) {
  const DWORD code = pointers->ExceptionRecord->ExceptionCode;
  const ExceptionKind* kind = kindOf(code);
  if (kind == nullptr || continuation == nullptr || pendingCount == pendingLimit) {
    return EXCEPTION_CONTINUE_SEARCH;
  }
  CONTEXT& context = *pointers->ContextRecord;
  pending[pendingCount] = {pointers->ExceptionRecord->ExceptionAddress,
                           reinterpret_cast<void* const*>(context.Ebp),
                           reinterpret_cast<const void*>(context.Esp), kind->kind};
  InterlockedIncrement(&pendingCount);
  if (isFloatingPointException(code)) context.FloatSave.StatusWord &= ~pendingFloatingPointFlags;
  // A zero return address and frame link: nothing walks past the continuation.
  auto* top = reinterpret_cast<DWORD*>(continuationStack + sizeof continuationStack) - 4;
  top[0] = 0;
  context.Esp = reinterpret_cast<DWORD>(top);
  context.Ebp = 0;
  context.Eip = reinterpret_cast<DWORD>(&resumeAfterTrap);
  return EXCEPTION_CONTINUE_EXECUTION;
}

}  // namespace

void installTrapHandler(TrapContinuation onError) {
  continuation = onError;
  SetUnhandledExceptionFilter(onException);
}

void removeTrapHandler() {
  continuation = nullptr;
  SetUnhandledExceptionFilter(nullptr);
}

}  // namespace checkrt::platform
