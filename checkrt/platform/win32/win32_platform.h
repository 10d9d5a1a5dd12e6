#pragma once
// What the Win32 platform files share with each other, and nothing else.

#include <windows.h>

#include "platform/platform.h"

namespace checkrt::platform {

inline HANDLE toWin32(Handle handle) {
  return reinterpret_cast<HANDLE>(handle);
}

// The IoStatus code of a GetLastError value.
std::uint16_t statusOfError(DWORD error);

// The read slot of the system-call table.
TransferResult readSomeFromFile(Handle handle, char* bytes, std::size_t size);
// The write slot.
TransferResult writeSomeToHandle(Handle handle, const char* bytes, std::size_t size);

}  // namespace checkrt::platform
