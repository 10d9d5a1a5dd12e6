# The Linux platform files; the processor's own pieces by architecture, and
# plain code where a processor has none.
set(CHECKRT_PLATFORM_SOURCES
  platform/linux/files_linux.cpp
  platform/linux/process_linux.cpp
  platform/linux/traps_linux.cpp)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
  list(APPEND CHECKRT_PLATFORM_SOURCES
    platform/linux/enter_aarch64.S
    platform/linux/trap_context_aarch64.cpp)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
  list(APPEND CHECKRT_PLATFORM_SOURCES
    platform/linux/enter_x86_64.S
    platform/linux/trap_context_x86_64.cpp)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86|i[3-6]86)$")
  list(APPEND CHECKRT_PLATFORM_SOURCES
    platform/linux/enter_i386.S
    platform/linux/trap_context_i386.cpp)
else()
  list(APPEND CHECKRT_PLATFORM_SOURCES
    platform/linux/enter_generic.cpp
    platform/linux/trap_context_generic.cpp)
endif()
