# The Linux platform files; the processor's own pieces by architecture.
set(CHECKRT_PLATFORM_SOURCES
  platform/linux/files_linux.cpp
  platform/linux/process_linux.cpp
  platform/linux/traps_linux.cpp)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
  list(APPEND CHECKRT_PLATFORM_SOURCES
    platform/linux/enter_aarch64.S
    platform/linux/trap_context_aarch64.cpp)
else()
  list(APPEND CHECKRT_PLATFORM_SOURCES
    platform/linux/enter_x86_64.S
    platform/linux/trap_context_x86_64.cpp)
endif()
