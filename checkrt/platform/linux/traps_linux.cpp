// Traps on Linux: the signals of faults become the run-time errors of the
// trap table. The handler runs on its own stack, so that a stack overflow can
// still be reported, and uses only async-signal-safe calls.

#include <signal.h>
#include <ucontext.h>

#include <cstdint>

#include "checkrt/frame.h"
#include "platform/platform.h"

namespace checkrt::platform {

namespace {

TrapContinuation continuation = nullptr;

alignas(16) char alternateStack[64 * 1024];

constexpr int trappedSignals[] = {SIGFPE, SIGSEGV, SIGBUS, SIGILL, SIGTRAP};

// A fault this close to the stack pointer is taken for a stack overflow.
constexpr std::uintptr_t stackOverflowReach = 64 * 1024;

struct TrapKind {
  std::uint16_t number;  // 0: not in the table, left to the platform
  bool resetsFloatingPoint;
};

TrapKind floatingPointKind(int code) {
  switch (code) {
    case FPE_INTDIV:
      return {errorDivisionByZero, false};
    case FPE_INTOVF:
      return {errorIntegerOverflow, false};
    case FPE_FLTDIV:
      return {errorDivisionByZero, true};
    case FPE_FLTOVF:
      return {errorFloatOverflow, true};
    case FPE_FLTUND:
      return {errorFloatUnderflow, true};
    case FPE_FLTINV:
      return {errorInvalidOperation, true};
    case FPE_FLTSUB:
      return {errorRangeCheck, false};
    default:
      return {0, false};
  }
}

TrapKind trapKind(const siginfo_t& info, std::uintptr_t stackPointer) {
  switch (info.si_signo) {
    case SIGFPE:
      return floatingPointKind(info.si_code);
    case SIGSEGV: {
      const auto address = reinterpret_cast<std::uintptr_t>(info.si_addr);
      const bool nearStack = address + stackOverflowReach >= stackPointer &&
                             address <= stackPointer + stackOverflowReach;
      return {nearStack ? errorStackOverflow : errorAccessViolation, false};
    }
    default:
      return {errorOtherTrap, false};  // bus error, illegal instruction, single step
  }
}

void restoreDefault(int signal) {
  struct sigaction action = {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

void onTrap(int signal, siginfo_t* info, void* context) {
  const auto& registers = static_cast<ucontext_t*>(context)->uc_mcontext.gregs;
  const auto stackPointer = static_cast<std::uintptr_t>(registers[REG_RSP]);
  const TrapKind kind = trapKind(*info, stackPointer);
  if (kind.number == 0 || continuation == nullptr) {
    restoreDefault(signal);  // the fault strikes again and the platform ends the process
    return;
  }
  if (kind.resetsFloatingPoint) resetFloatingPoint();
  continuation(kind.number, reinterpret_cast<const void*>(registers[REG_RIP]),
               reinterpret_cast<void* const*>(registers[REG_RBP]),
               reinterpret_cast<const void*>(stackPointer));
}

}  // namespace

void installTrapHandler(TrapContinuation onError) {
  continuation = onError;
  stack_t stack = {};
  stack.ss_sp = alternateStack;
  stack.ss_size = sizeof alternateStack;
  sigaltstack(&stack, nullptr);

  struct sigaction action = {};
  action.sa_sigaction = onTrap;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
  sigemptyset(&action.sa_mask);
  for (const int signal : trappedSignals) sigaction(signal, &action, nullptr);

  // A closed pipe on standard output must show as a failed write (101).
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, nullptr);
}

void removeTrapHandler() {
  continuation = nullptr;
  for (const int signal : trappedSignals) restoreDefault(signal);
}

}  // namespace checkrt::platform
