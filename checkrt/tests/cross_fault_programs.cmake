# The fault and probe programs for processors that no build of this tree
# targets: 32-bit x86, whose static programs run here natively, and 64-bit
# RISC-V under qemu, whose signal context the generic fault reader serves.
# Each is compiled whole, checkrt's sources and the program's, by that
# processor's cross compiler; the native checkrt_tests then judges it as it
# judges a cross build's programs. A compiler that is not installed skips its
# processor, with a note.

# name | compiler | launcher | nm | checkrt's processor files | options | fault reader | tests
set(CROSS_FAULT_TARGETS
  "i686|i686-linux-gnu-g++||i686-linux-gnu-nm|src/extended_x87.cpp platform/fpu_x87.cpp platform/linux/enter_i386.S platform/linux/trap_context_i386.cpp|-mno-omit-leaf-frame-pointer|i386|TrapTest*:Kinds/TrapTest*:EndingTest*:RealTrapTest*:Kinds/ReportChainTest*"
  "riscv64|riscv64-linux-gnu-g++|qemu-riscv64|riscv64-linux-gnu-nm|src/extended_soft.cpp src/soft_extended.cpp platform/fpu_soft.cpp platform/linux/enter_generic.cpp platform/linux/trap_context_generic.cpp|-DCHECKRT_SOFT_EXTENDED=1|generic|GenericFaultReader*:EndingTest.HaltKeepsTheLinesBeforeIt:EndingTest.NormalEndIsExitCodeZero")

set(root ${PROJECT_SOURCE_DIR}/checkrt)
set(common)
foreach(source ${CHECKRT_COMMON_SOURCES} platform/linux/files_linux.cpp
    platform/linux/process_linux.cpp platform/linux/traps_linux.cpp)
  list(APPEND common ${root}/${source})
endforeach()
# The options every program of this tree is built with (the top CMakeLists.txt).
set(options -std=c++20 -O2 -static -Wall -Wextra -Werror -fno-omit-frame-pointer
  -fno-optimize-sibling-calls -ffp-contract=off -fno-fast-math -fno-pie -no-pie
  ${CHECKERS_CODE_OPTIONS} -I${root}/include -I${root} -I${root}/src)

foreach(target ${CROSS_FAULT_TARGETS})
  string(REPLACE "|" ";" fields "${target}")
  list(GET fields 0 name)
  list(GET fields 1 compiler)
  list(GET fields 2 launcher)
  list(GET fields 3 nm)
  list(GET fields 4 own)
  list(GET fields 5 definitions)
  list(GET fields 6 reader)
  list(GET fields 7 filter)
  find_program(CROSS_${name}_CXX ${compiler})
  find_program(CROSS_${name}_NM ${nm})
  if(launcher)
    find_program(CROSS_${name}_LAUNCHER ${launcher})
  else()
    set(CROSS_${name}_LAUNCHER "")
  endif()
  if(NOT CROSS_${name}_CXX OR NOT CROSS_${name}_NM OR (launcher AND NOT CROSS_${name}_LAUNCHER))
    message(STATUS "No ${compiler}, ${nm} or ${launcher}: the ${name} fault programs are not tested")
    continue()
  endif()
  separate_arguments(own)
  separate_arguments(definitions)
  set(sources ${common})
  foreach(source ${own})
    list(APPEND sources ${root}/${source})
  endforeach()
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/cross-${name})
  set(programs)
  foreach(program fault_program real_probe)
    set(output ${folder}/checkrt/tests/${program})
    add_custom_command(OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}/checkrt/tests
      COMMAND ${CROSS_${name}_CXX} ${options} ${definitions} -o ${output} ${sources}
        ${CMAKE_CURRENT_SOURCE_DIR}/${program}.cpp
      DEPENDS ${sources} ${CMAKE_CURRENT_SOURCE_DIR}/${program}.cpp VERBATIM)
    list(APPEND programs ${output})
  endforeach()
  add_custom_target(cross_fault_programs_${name} ALL DEPENDS ${programs})
  add_test(NAME checkrt_tests.${name} COMMAND checkrt_tests)
  set_tests_properties(checkrt_tests.${name} PROPERTIES ENVIRONMENT
    "CHECKERS_PROGRAM_DIR=${folder};CHECKERS_PROGRAM_NM=${CROSS_${name}_NM};CHECKERS_LAUNCHER=${CROSS_${name}_LAUNCHER};CHECKERS_FAULT_READER=${reader};GTEST_FILTER=${filter}")
endforeach()
