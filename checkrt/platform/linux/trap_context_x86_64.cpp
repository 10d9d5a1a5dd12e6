// The faulting thread's registers on x86-64 Linux.

#include <ucontext.h>

#include "linux_platform.h"

namespace checkrt::platform {

FaultRegisters faultRegisters(const void* signalContext) {
  const auto& registers = static_cast<const ucontext_t*>(signalContext)->uc_mcontext.gregs;
  return {reinterpret_cast<const void*>(registers[REG_RIP]),
          reinterpret_cast<void* const*>(registers[REG_RBP]),
          static_cast<std::uintptr_t>(registers[REG_RSP])};
}

}  // namespace checkrt::platform
