// File services on Win32: open for reading, read, close, the device test, and
// the table that turns a GetLastError value into an IoStatus code.

#include "win32_platform.h"

namespace checkrt::platform {

std::uint16_t statusOfError(DWORD error) {
  if (error >= 19 && error <= 31) return static_cast<std::uint16_t>(error + 131);
  if (error == ERROR_SHARING_VIOLATION) return 5;
  return static_cast<std::uint16_t>(error);
}

// A pipe whose writer has gone reports a broken pipe: that is its end.
TransferResult readSomeFromFile(Handle handle, char* bytes, std::size_t size) {
  DWORD count = 0;
  if (ReadFile(toWin32(handle), bytes, static_cast<DWORD>(size), &count, nullptr)) {
    return {count, 0};
  }
  const DWORD error = GetLastError();
  if (error == ERROR_BROKEN_PIPE) return {0, 0};
  return {0, statusOfError(error)};
}

// No sharing: nobody may write the file while it is judged. The handle is
// inheritable, as it has always been.
OpenResult openForReading(const char* path) {
  char name[MAX_PATH + 1];
  std::size_t length = 0;
  for (; path[length] != '\0' && length < MAX_PATH; ++length) {
    name[length] = path[length] == '/' ? '\\' : path[length];
  }
  // The head of a longer path names some other file: never open it.
  if (path[length] != '\0') return {noHandle, statusOfError(ERROR_FILENAME_EXCED_RANGE), false};
  name[length] = '\0';
  SECURITY_ATTRIBUTES security = {sizeof security, nullptr, TRUE};
  const HANDLE handle =
      CreateFileA(name, GENERIC_READ, 0, &security, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
    return {noHandle, statusOfError(GetLastError()), false};
  }
  return {reinterpret_cast<Handle>(handle), 0, GetFileType(handle) == FILE_TYPE_CHAR};
}

// A character device's handle is left open.
void closeHandle(Handle handle) {
  if (!isCharacterDevice(handle)) CloseHandle(toWin32(handle));
}

bool isCharacterDevice(Handle handle) {
  return handle != noHandle && GetFileType(toWin32(handle)) == FILE_TYPE_CHAR;
}

}  // namespace checkrt::platform
