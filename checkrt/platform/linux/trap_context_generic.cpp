// The faulting thread's registers on a Linux processor that has no reader of
// its own. Its signal context has no layout known here: neither the faulting
// instruction nor its frame is known, so the report names address 0 and has
// no back-trace. Nor is the stack pointer; the top of the address space,
// where no program's address lies, stands for it, so that a SIGSEGV counts as
// an invalid memory access.

#include <cstdint>

#include "linux_platform.h"

namespace checkrt::platform {

FaultRegisters faultRegisters(const void*) {
  return {nullptr, nullptr, UINTPTR_MAX};
}

}  // namespace checkrt::platform
