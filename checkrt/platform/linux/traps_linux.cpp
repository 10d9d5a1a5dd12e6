// Traps on Linux: the signals of faults become the kinds of the run-time
// library's trap table. The handler runs on its own stack, so that a stack overflow can
// still be reported, and uses only async-signal-safe calls.

#include <signal.h>

#include <cstdint>

#include "linux_platform.h"

namespace checkrt::platform {

namespace {

TrapContinuation continuation = nullptr;

alignas(16) char alternateStack[64 * 1024];

constexpr int trappedSignals[] = {SIGFPE, SIGSEGV, SIGBUS, SIGILL, SIGTRAP};

// A fault this close to the stack pointer is taken for a stack overflow.
constexpr std::uintptr_t stackOverflowReach = 64 * 1024;

// The kind of a fault, or none when it has no kind of the trap table.
struct KindOfFault {
  bool known;
  TrapKind kind;
};

KindOfFault floatingPointKind(int code) {
  switch (code) {
    case FPE_INTDIV:
      return {true, TrapKind::integerDivideByZero};
    case FPE_INTOVF:
      return {true, TrapKind::integerOverflow};
    case FPE_FLTDIV:
      return {true, TrapKind::floatDivideByZero};
    case FPE_FLTOVF:
      return {true, TrapKind::floatOverflow};
    case FPE_FLTUND:
      return {true, TrapKind::floatUnderflow};
    case FPE_FLTINV:
      return {true, TrapKind::floatInvalidOperation};
    case FPE_FLTSUB:
      return {true, TrapKind::arrayBoundsExceeded};
    default:
      return {false, TrapKind::floatInvalidOperation};
  }
}

KindOfFault kindOfFault(const siginfo_t& info, std::uintptr_t stackPointer) {
  switch (info.si_signo) {
    case SIGFPE:
      return floatingPointKind(info.si_code);
    case SIGSEGV: {
      const auto address = reinterpret_cast<std::uintptr_t>(info.si_addr);
      const bool nearStack = address + stackOverflowReach >= stackPointer &&
                             address <= stackPointer + stackOverflowReach;
      return {true, nearStack ? TrapKind::stackOverflow : TrapKind::accessViolation};
    }
    case SIGBUS:
      return {true, TrapKind::inPageError};
    case SIGTRAP:
      return {true, TrapKind::singleStep};
    default:  // SIGILL
      return {true, info.si_code == ILL_PRVOPC ? TrapKind::privilegedInstruction
                                               : TrapKind::illegalInstruction};
  }
}

void restoreDefault(int signal) {
  struct sigaction action = {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

void onTrap(int signal, siginfo_t* info, void* context) {
  const FaultRegisters registers = faultRegisters(context);
  const KindOfFault fault = kindOfFault(*info, registers.stackPointer);
  if (!fault.known || continuation == nullptr) {
    restoreDefault(signal);  // the fault strikes again and the platform ends the process
    return;
  }
  continuation(fault.kind, registers.instruction, registers.frame,
               reinterpret_cast<const void*>(registers.stackPointer));
}

}  // namespace

namespace {

constexpr int ignoredSignals[] = {SIGPIPE, SIGXFSZ};
constexpr std::size_t trappedCount = sizeof trappedSignals / sizeof trappedSignals[0];
constexpr std::size_t ignoredCount = sizeof ignoredSignals / sizeof ignoredSignals[0];

// What installTrapHandler replaced, each part only once it was replaced.
struct Replaced {
  bool stackSaved = false;
  stack_t stack{};
  bool actionSaved[trappedCount + ignoredCount] = {};
  struct sigaction action[trappedCount + ignoredCount] = {};
  bool maskSaved = false;
  sigset_t mask{};
};
Replaced replaced;

bool setAction(std::size_t slot, int signal, const struct sigaction& action) {
  replaced.actionSaved[slot] = ::sigaction(signal, &action, &replaced.action[slot]) == 0;
  return replaced.actionSaved[slot];
}

bool installAlternateStack() {
  stack_t stack = {};
  stack.ss_sp = alternateStack;
  stack.ss_size = sizeof alternateStack;
  replaced.stackSaved = ::sigaltstack(&stack, &replaced.stack) == 0;
  return replaced.stackSaved;
}

bool installHandlers() {
  struct sigaction action = {};
  action.sa_sigaction = onTrap;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
  sigemptyset(&action.sa_mask);
  bool installed = true;
  for (std::size_t i = 0; i < trappedCount; ++i) {
    installed = setAction(i, trappedSignals[i], action) && installed;
  }
  return installed;
}

// A mask survives exec: a trap of a signal the parent blocked would end the
// process by that signal, with no report.
bool unblockTraps() {
  sigset_t trapped;
  sigemptyset(&trapped);
  for (const int signal : trappedSignals) sigaddset(&trapped, signal);
  replaced.maskSaved = ::sigprocmask(SIG_UNBLOCK, &trapped, &replaced.mask) == 0;
  return replaced.maskSaved;
}

// A closed pipe on standard output, or a write beyond the file-size limit,
// must show as a failed write (101), not end the process.
bool ignoreWriteSignals() {
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  bool ignored = true;
  for (std::size_t i = 0; i < ignoredCount; ++i) {
    ignored = setAction(trappedCount + i, ignoredSignals[i], ignore) && ignored;
  }
  return ignored;
}

}  // namespace

// A refused alternate stack costs the report of a stack overflow only: the
// handler then runs on the faulting stack, which an overflow leaves no room
// on, and the process ends by SIGSEGV, never with a verdict. Every other
// fault is still reported, so that refusal alone does not fail the install.
bool installTrapHandler(TrapContinuation onError) {
  continuation = onError;
  replaced = Replaced{};
  installAlternateStack();
  const bool handlers = installHandlers();
  const bool unblocked = unblockTraps();
  const bool ignored = ignoreWriteSignals();
  return handlers && unblocked && ignored;
}

// Only the exit follows, so the handlers stay installed: without a
// continuation a fault still ends the process the platform's way (onTrap
// restores the default first), and no system call is spent on them.
void removeTrapHandler() {
  continuation = nullptr;
}

void restoreTrapHandling() {
  continuation = nullptr;
  for (std::size_t i = 0; i < trappedCount + ignoredCount; ++i) {
    if (!replaced.actionSaved[i]) continue;
    // A signal the host ignored already is as it was.
    const bool ignoredBefore =
        (replaced.action[i].sa_flags & SA_SIGINFO) == 0 && replaced.action[i].sa_handler == SIG_IGN;
    if (i >= trappedCount && ignoredBefore) continue;
    const int signal = i < trappedCount ? trappedSignals[i] : ignoredSignals[i - trappedCount];
    ::sigaction(signal, &replaced.action[i], nullptr);
  }
  if (replaced.maskSaved) ::sigprocmask(SIG_SETMASK, &replaced.mask, nullptr);
  if (replaced.stackSaved) ::sigaltstack(&replaced.stack, nullptr);
  replaced = Replaced{};
}

}  // namespace checkrt::platform
