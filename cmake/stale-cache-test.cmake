# cmake -DWORK=DIR -P cmake/stale-cache-test.cmake
# Configures a small project in DIR by its presets, then asks
# stale-cache.cmake about each build folder: a cache just made must not be
# configured afresh (else every run would build from nothing), and one whose
# generator, toolchain file or binary tool the presets no longer give must be.

set(stale_cache ${CMAKE_CURRENT_LIST_DIR}/stale-cache.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)\nproject(fixture C CXX)\n")
# Two toolchain files naming the host's compilers, as a cross one names its own.
foreach(name first second)
  file(WRITE ${WORK}/${name}.cmake "set(CMAKE_C_COMPILER cc)\nset(CMAKE_CXX_COMPILER c++)\n")
endforeach()

# presets(GENERATOR TOOLCHAIN): the fixture's presets, "native" and "cross".
function(presets generator toolchain)
  file(WRITE ${WORK}/CMakePresets.json "{ \"version\": 6, \"configurePresets\": [
  { \"name\": \"native\", \"generator\": \"${generator}\", \"binaryDir\": \"\${sourceDir}/native\" },
  { \"name\": \"cross\", \"generator\": \"${generator}\", \"binaryDir\": \"\${sourceDir}/cross\",
    \"toolchainFile\": \"\${sourceDir}/${toolchain}.cmake\" } ] }\n")
endfunction()

# expect(PRESET ANSWER CASE): stale-cache.cmake prints ANSWER for PRESET.
function(expect preset answer case)
  execute_process(COMMAND ${CMAKE_COMMAND} -DPRESET=${preset} -DSOURCE_DIR=${WORK} -P ${stale_cache}
    OUTPUT_VARIABLE printed ERROR_VARIABLE notice RESULT_VARIABLE status
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0 OR NOT printed STREQUAL answer)
    message(SEND_ERROR "${case}: printed \"${printed}\" (exit ${status}), expected \"${answer}\"\n${notice}")
  endif()
endfunction()

presets(Ninja first)
foreach(preset native cross)
  execute_process(COMMAND ${CMAKE_COMMAND} --preset ${preset} WORKING_DIRECTORY ${WORK}
    OUTPUT_QUIET ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the fixture's ${preset} configure failed:\n${errors}")
  endif()
  expect(${preset} "" "a cache just made (${preset})")
endforeach()
expect(none "" "a preset with no build folder yet")

presets(Ninja second)
expect(cross --fresh "another toolchain file")
expect(native "" "another preset's toolchain file")

presets("Unix Makefiles" first)
expect(native --fresh "another generator")

# A configure that failed before it found the cross compiler kept the host's nm.
presets(Ninja first)
file(READ ${WORK}/cross/CMakeCache.txt cache)
string(REGEX REPLACE "\nCMAKE_NM:FILEPATH=[^\n]*" "\nCMAKE_NM:FILEPATH=${CMAKE_COMMAND}" cache "${cache}")
file(WRITE ${WORK}/cross/CMakeCache.txt "${cache}")
expect(cross --fresh "another nm")
