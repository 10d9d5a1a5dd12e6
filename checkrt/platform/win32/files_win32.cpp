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

namespace {

SECURITY_ATTRIBUTES inheritable = {sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};

// The long form of a path, for the files a hosted run opens by their full
// paths: the wide \\?\ form of its full path, which the system takes beyond
// MAX_PATH. Static: the stack may be small, and one file is opened at a time.
constexpr DWORD longPathLimit = 4096;
wchar_t widePath[longPathLimit];
wchar_t fullPath[longPathLimit];

HANDLE openLongPath(const char* path) {
  const int length = MultiByteToWideChar(CP_ACP, 0, path, -1, widePath, longPathLimit);
  if (length == 0) return INVALID_HANDLE_VALUE;
  for (wchar_t& c : widePath) {
    if (c == L'/') c = L'\\';
  }
  const wchar_t prefix[] = L"\\\\?\\";
  constexpr DWORD prefixLength = sizeof prefix / sizeof prefix[0] - 1;
  for (DWORD i = 0; i < prefixLength; ++i) fullPath[i] = prefix[i];
  const DWORD room = longPathLimit - prefixLength;
  const DWORD full = GetFullPathNameW(widePath, room, fullPath + prefixLength, nullptr);
  if (full == 0 || full >= room) {
    SetLastError(ERROR_FILENAME_EXCED_RANGE);
    return INVALID_HANDLE_VALUE;
  }
  return CreateFileW(fullPath, GENERIC_READ, 0, &inheritable, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                     nullptr);
}

}  // namespace

// No sharing: nobody may write the file while it is judged. The handle is
// inheritable, as it has always been.
OpenResult openForReading(const char* path) {
  char name[MAX_PATH + 1];
  std::size_t length = 0;
  for (; path[length] != '\0' && length < MAX_PATH; ++length) {
    name[length] = path[length] == '/' ? '\\' : path[length];
  }
  name[length] = '\0';
  // Only a hosted run's files are that long: the head of the path would name
  // another file, so the whole one is opened in the long form.
  const HANDLE handle = path[length] != '\0'
                            ? openLongPath(path)
                            : CreateFileA(name, GENERIC_READ, 0, &inheritable, OPEN_EXISTING,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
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
