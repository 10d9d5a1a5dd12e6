// The faulting thread's registers on 64-bit ARM Linux: x29 is the frame
// pointer, and its frame record (saved x29, then the return address) has the
// layout that the back-trace walks on x86-64 too.

#include <ucontext.h>

#include "linux_platform.h"

namespace checkrt::platform {

FaultRegisters faultRegisters(const void* signalContext) {
  const auto& context = static_cast<const ucontext_t*>(signalContext)->uc_mcontext;
  return {reinterpret_cast<const void*>(context.pc),
          reinterpret_cast<void* const*>(context.regs[29]),
          static_cast<std::uintptr_t>(context.sp)};
}

}  // namespace checkrt::platform
