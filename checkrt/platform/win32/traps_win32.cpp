// Traps on Win32: an unhandled-exception filter records the fault and sends
// the faulting thread on to a continuation that raises the run-time error, so
// the report is written by the program itself, outside the filter.

#include "checkrt/frame.h"
#include "win32_platform.h"

namespace checkrt::platform {

namespace {

struct ExceptionKind {
  DWORD code;
  std::uint16_t number;
  bool resetsFloatingPoint;
};

constexpr ExceptionKind exceptionKinds[] = {
    {EXCEPTION_INT_DIVIDE_BY_ZERO, errorDivisionByZero, false},
    {EXCEPTION_FLT_DIVIDE_BY_ZERO, errorDivisionByZero, true},
    {EXCEPTION_ARRAY_BOUNDS_EXCEEDED, errorRangeCheck, false},
    {EXCEPTION_STACK_OVERFLOW, errorStackOverflow, false},
    {EXCEPTION_FLT_OVERFLOW, errorFloatOverflow, true},
    {EXCEPTION_FLT_UNDERFLOW, errorFloatUnderflow, true},
    {EXCEPTION_FLT_INVALID_OPERATION, errorInvalidOperation, true},
    {EXCEPTION_FLT_STACK_CHECK, errorInvalidOperation, true},
    {EXCEPTION_INT_OVERFLOW, errorIntegerOverflow, false},
    {EXCEPTION_ACCESS_VIOLATION, errorAccessViolation, false},
    {EXCEPTION_FLT_DENORMAL_OPERAND, errorAccessViolation, true},
    {EXCEPTION_SINGLE_STEP, errorOtherTrap, false},
    {EXCEPTION_IN_PAGE_ERROR, errorOtherTrap, false},
    {EXCEPTION_ILLEGAL_INSTRUCTION, errorOtherTrap, false},
    {EXCEPTION_PRIV_INSTRUCTION, errorOtherTrap, false},
};

struct TrapRecord {
  const void* location;
  void* const* frame;
  const void* stackPointer;
  std::uint16_t number;
  bool resetsFloatingPoint;
};

constexpr int pendingLimit = 16;
TrapRecord pending[pendingLimit];
volatile LONG pendingCount = 0;

TrapContinuation continuation = nullptr;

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
  if (record.resetsFloatingPoint) resetFloatingPoint();
  continuation(record.number, record.location, record.frame, record.stackPointer);
  exitProcess(record.number);
}

// The x87 exception flags and their summary bits: a context resumed with
// them set would trap again at its first x87 instruction.
constexpr DWORD pendingFloatingPointFlags = 0x80BF;

LONG WINAPI onException(EXCEPTION_POINTERS* pointers) {
  const ExceptionKind* kind = kindOf(pointers->ExceptionRecord->ExceptionCode);
  if (kind == nullptr || continuation == nullptr || pendingCount == pendingLimit) {
    return EXCEPTION_CONTINUE_SEARCH;
  }
  CONTEXT& context = *pointers->ContextRecord;
  pending[pendingCount] = {
      pointers->ExceptionRecord->ExceptionAddress, reinterpret_cast<void* const*>(context.Ebp),
      reinterpret_cast<const void*>(context.Esp), kind->number, kind->resetsFloatingPoint};
  InterlockedIncrement(&pendingCount);
  if (kind->resetsFloatingPoint) context.FloatSave.StatusWord &= ~pendingFloatingPointFlags;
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
