# A cross build runs its programs' end-to-end cases with the test drivers of a
# native build of this tree (CHECKERS_HOST_BUILD): they start this build's
# programs through the cross-compiling emulator, so the same cases judge both.
# The fixture files of the in-process tests, which run on this platform.
add_library(test_files STATIC support/test_files.cpp)
target_include_directories(test_files PUBLIC support)

# No test of a cross build runs the benchmarks or the one-file adapters built
# as programs (the static build's tests and tools/test-one-file-adapters
# judge those): they are not built here. The Win32 build has neither.
if(NOT WIN32)
  foreach(folder bench adapter/source)
    get_property(targets DIRECTORY ${PROJECT_SOURCE_DIR}/${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      if(type STREQUAL EXECUTABLE)
        set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL TRUE)
      endif()
    endforeach()
  endforeach()
endif()

set(CHECKERS_HOST_BUILD "" CACHE PATH "A native build of this tree whose drivers judge these programs")
if(NOT CHECKERS_HOST_BUILD)
  message(STATUS "No CHECKERS_HOST_BUILD: the end-to-end cases are not run for this build")
  return()
endif()

list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " launcher)
set(environment
  "CHECKERS_LAUNCHER=${launcher}"
  "CHECKERS_PROGRAM_DIR=${CMAKE_BINARY_DIR}"
  "CHECKERS_PROGRAM_SUFFIX=${CMAKE_EXECUTABLE_SUFFIX}"
  "CHECKERS_PROGRAM_NM=${CMAKE_NM}")
if(WIN32)
  # wine shows the Linux root as drive Z:.
  list(APPEND environment "CHECKERS_PROGRAM_DRIVE=Z:")
endif()

set(shards 8)
math(EXPR lastShard "${shards} - 1")
# program_tests: every case; checkrt_tests: the suites that start programs.
foreach(driver program_tests checkrt_tests)
  set(filter "*")
  if(driver STREQUAL checkrt_tests)
    set(filter "*TrapTest*:*EndingTest*:*BrokenOutputTest*:*ReportChainTest*")
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
      # AArch64 does not trap an integer division by zero: the quotient is 0.
      string(APPEND filter "-*/division")
    endif()
    set(path ${CHECKERS_HOST_BUILD}/checkrt/tests/checkrt_tests)
  else()
    set(path ${CHECKERS_HOST_BUILD}/tests/program_tests)
  endif()
  foreach(shard RANGE ${lastShard})
    add_test(NAME ${driver}.shard${shard} COMMAND ${path})
    set_tests_properties(${driver}.shard${shard} PROPERTIES ENVIRONMENT
      "${environment};GTEST_FILTER=${filter};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endforeach()

if(WIN32)
  # Starts a program with an exact command-line text, for the Win32 cases of
  # tests/win32_test.cpp, which the host's program_tests runs on this build.
  add_executable(start_exact win32/start_exact.cpp)
endif()

