# The Win32 platform files for 32-bit x86.
set(CHECKRT_PLATFORM_SOURCES
  platform/win32/files_win32.cpp
  platform/win32/process_win32.cpp
  platform/win32/traps_win32.cpp
  platform/win32/enter_i686.S)
