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
// paths, which the system takes beyond MAX_PATH: \\?\ and the full path of a
// drive's file, \\?\UNC\server\share\... for a share's; a path in that form
// already is taken as it stands. Static: the stack may be small, and one file
// is opened at a time.
constexpr DWORD longPathLimit = 4096;
wchar_t widePath[longPathLimit];
wchar_t fullPath[longPathLimit];

bool startsWith(const wchar_t* text, const wchar_t* head) {
  for (; *head != L'\0'; ++text, ++head) {
    if (*text != *head) return false;
  }
  return true;
}

// The room before the full path, for the longest prefix, \\?\UNC.
constexpr DWORD prefixRoom = 7;

const wchar_t* longForm(const char* path) {
  const int length = MultiByteToWideChar(CP_ACP, 0, path, -1, widePath, longPathLimit);
  if (length == 0) return nullptr;
  for (wchar_t& c : widePath) {
    if (c == L'/') c = L'\\';
  }
  if (startsWith(widePath, L"\\\\?\\")) return widePath;
  const DWORD room = longPathLimit - prefixRoom;
  const DWORD full = GetFullPathNameW(widePath, room, fullPath + prefixRoom, nullptr);
  if (full == 0 || full >= room) {
    SetLastError(ERROR_FILENAME_EXCED_RANGE);
    return nullptr;
  }
  wchar_t* const start = fullPath + prefixRoom;
  // \\server\share\... becomes \\?\UNC\server\share\...: the prefix takes the
  // place of the first backslash.
  const bool share = startsWith(start, L"\\\\");
  const wchar_t* const prefix = share ? L"\\\\?\\UNC" : L"\\\\?\\";
  const DWORD prefixLength = share ? 7 : 4;
  wchar_t* const head = share ? start + 1 - prefixLength : start - prefixLength;
  for (DWORD i = 0; i < prefixLength; ++i) head[i] = prefix[i];
  return head;
}

// Only a hosted run's files are that long: the head of the path would name
// another file, so the whole one is opened in the long form.
SystemOpen openPath(Handle, const char* path, bool asFolder) {
  const DWORD flags = FILE_ATTRIBUTE_NORMAL | (asFolder ? FILE_FLAG_BACKUP_SEMANTICS : 0);
  char name[MAX_PATH + 1];
  std::size_t length = 0;
  for (; path[length] != '\0' && length < MAX_PATH; ++length) {
    name[length] = path[length] == '/' ? '\\' : path[length];
  }
  name[length] = '\0';
  HANDLE handle = INVALID_HANDLE_VALUE;
  if (path[length] == '\0') {
    handle = CreateFileA(name, GENERIC_READ, 0, &inheritable, OPEN_EXISTING, flags, nullptr);
  } else if (const wchar_t* const wide = longForm(path)) {
    handle = CreateFileW(wide, GENERIC_READ, 0, &inheritable, OPEN_EXISTING, flags, nullptr);
  }
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return {noHandle, GetLastError()};
  return {reinterpret_cast<Handle>(handle), 0};
}

HandleKind kindOfHandle(Handle handle) {
  return GetFileType(toWin32(handle)) == FILE_TYPE_CHAR ? HandleKind::characterDevice
                                                        : HandleKind::file;
}

void closeWin32(Handle handle) {
  CloseHandle(toWin32(handle));
}

}  // namespace

SystemCalls systemCalls = {readSomeFromFile, writeSomeToHandle, openPath, kindOfHandle, closeWin32};

// No sharing: nobody may write the file while it is judged. The handle is
// inheritable, as it has always been. A folder is not opened (access denied).
OpenResult openForReading(const char* path) {
  const SystemOpen opened = systemCalls.open(noHandle, path, false);
  if (opened.handle == noHandle) return {noHandle, statusOfError(opened.error), false};
  return {opened.handle, 0, systemCalls.kind(opened.handle) == HandleKind::characterDevice};
}

// A character device's handle is left open.
void closeHandle(Handle handle) {
  if (!isCharacterDevice(handle)) CloseHandle(toWin32(handle));
}

bool isCharacterDevice(Handle handle) {
  return handle != noHandle && GetFileType(toWin32(handle)) == FILE_TYPE_CHAR;
}

}  // namespace checkrt::platform
