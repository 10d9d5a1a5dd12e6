# The Linux platform files; the processor's own pieces by architecture.
set(CHECKRT_PLATFORM_SOURCES
  platform/linux/files_linux.cpp
  platform/linux/process_linux.cpp
  platform/linux/traps_linux.cpp
  platform/linux/fpu_x86_64.cpp
  platform/linux/enter_x86_64.S)
