// The faulting thread's registers on 32-bit x86 Linux.

#include <ucontext.h>

#include "linux_platform.h"

namespace checkrt::platform {

FaultRegisters faultRegisters(const void* signalContext) {
  const auto& registers = static_cast<const ucontext_t*>(signalContext)->uc_mcontext.gregs;
  return {reinterpret_cast<const void*>(registers[REG_EIP]),
          reinterpret_cast<void* const*>(registers[REG_EBP]),
          static_cast<std::uintptr_t>(registers[REG_ESP])};
}

}  // namespace checkrt::platform
