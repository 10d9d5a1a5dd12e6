#pragma once
// What the Linux platform files share with each other, and nothing else.

#include <cstdint>

#include "platform/platform.h"

namespace checkrt::platform {

// One read, retried after an interruption; the read slot of the system-call table.
TransferResult readSomeFromFile(Handle handle, char* bytes, std::size_t size);
// One write, retried after an interruption; the write slot.
TransferResult writeSomeToHandle(Handle handle, const char* bytes, std::size_t size);

// The registers of a faulting thread that its run-time error needs, from the
// signal context (one file per processor).
struct FaultRegisters {
  const void* instruction;
  void* const* frame;
  std::uintptr_t stackPointer;
};
FaultRegisters faultRegisters(const void* signalContext);

}  // namespace checkrt::platform
