// Process services on Win32: the standard handles, writes, the command line,
// the executable's path and the process exit.

#include "win32_platform.h"

namespace checkrt::platform {

TransferResult writeSomeToHandle(Handle handle, const char* bytes, std::size_t size) {
  if (handle == noHandle) return {0, 1};
  DWORD written = 0;
  if (!WriteFile(toWin32(handle), bytes, static_cast<DWORD>(size), &written, nullptr)) {
    return {0, 1};  // any reason: the report turns it into 101
  }
  return {written, 0};
}

// A process started without one of its handles gets none: it is no handle.
Handle standardHandle(int index) {
  static constexpr DWORD which[] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
  const HANDLE handle = GetStdHandle(which[index]);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return noHandle;
  return reinterpret_cast<Handle>(handle);
}

const char* commandLineText() {
  return GetCommandLineA();
}

// Into 255 bytes: a longer path arrives cut, with its ending zero in the last.
std::size_t executablePath(char* bytes, std::size_t capacity) {
  const DWORD size = capacity < 255 ? static_cast<DWORD>(capacity) : 255;
  const DWORD length = GetModuleFileNameA(nullptr, bytes, size);
  return length < size ? length : size - 1;
}

void exitProcess(std::uint16_t code) {
  ExitProcess(code);
}

}  // namespace checkrt::platform
