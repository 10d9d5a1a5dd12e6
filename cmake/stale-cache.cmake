# cmake -DPRESET=NAME [-DSOURCE_DIR=DIR] -P cmake/stale-cache.cmake
# Prints --fresh when the build folder of the configure preset NAME holds a
# cache made with another generator, toolchain file, compiler or binary tool
# than the preset gives now, and nothing otherwise. CMake keeps what a cache
# holds: a configure that failed before it found its compiler (a cross
# compiler not yet installed) leaves the host's nm and ar in the cache, and
# every later configure in that folder would use them.

# The presets of this tree, or of DIR (a test's fixture).
get_filename_component(source_dir ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
if(SOURCE_DIR)
  set(source_dir ${SOURCE_DIR})
endif()

# The configure preset's field, with ${sourceDir} expanded; empty when unset.
function(preset_field presets field out)
  string(JSON count LENGTH "${presets}" configurePresets)
  math(EXPR last "${count} - 1")
  set(value "")
  foreach(i RANGE ${last})
    string(JSON name GET "${presets}" configurePresets ${i} name)
    if(name STREQUAL PRESET)
      string(JSON value ERROR_VARIABLE missing GET "${presets}" configurePresets ${i} ${field})
      if(missing)
        set(value "")
      endif()
    endif()
  endforeach()
  string(REPLACE "\${sourceDir}" "${source_dir}" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# The value of a cache entry, or empty.
function(cache_entry lines name out)
  set(value "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^${name}:[A-Z]+=(.*)$")
      set(value "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# The compiler the build uses: a cache entry where CMake found it, the
# toolchain's as CMake recorded it after it tested it; empty where neither is.
function(cached_compiler language out)
  cache_entry("${cache}" CMAKE_${language}_COMPILER value)
  set(record ${binary_dir}/CMakeFiles/${CMAKE_VERSION}/CMake${language}Compiler.cmake)
  if(NOT value AND EXISTS ${record})
    file(STRINGS ${record} line REGEX "^set\\(CMAKE_${language}_COMPILER \"")
    string(REGEX REPLACE "^set\\(CMAKE_${language}_COMPILER \"([^\"]*)\"\\)$" "\\1" value "${line}")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# The program's real path, or empty where no such program is found.
function(real_program names hints out)
  find_program(found NAMES ${names} HINTS ${hints} NO_CACHE NO_CMAKE_PATH NO_CMAKE_ENVIRONMENT_PATH)
  if(found)
    file(REAL_PATH "${found}" found)
  else()
    set(found "")
  endif()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

function(report_stale reason)
  message(NOTICE "${PRESET}: the cache in ${binary_dir} ${reason}: configuring afresh")
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo --fresh)
endfunction()

file(READ ${source_dir}/CMakePresets.json presets)
preset_field("${presets}" binaryDir binary_dir)
preset_field("${presets}" generator generator)
preset_field("${presets}" toolchainFile toolchain)
if(NOT binary_dir OR NOT EXISTS ${binary_dir}/CMakeCache.txt)
  return()
endif()
file(STRINGS ${binary_dir}/CMakeCache.txt cache
  REGEX "^(CMAKE_GENERATOR|CMAKE_TOOLCHAIN_FILE|CMAKE_(C|CXX)_COMPILER|CMAKE_(AR|RANLIB|NM|OBJCOPY|OBJDUMP|STRIP|LINKER|READELF)):")

cache_entry("${cache}" CMAKE_GENERATOR cached_generator)
if(generator AND NOT cached_generator STREQUAL generator)
  report_stale("is for ${cached_generator}, the preset's generator is ${generator}")
  return()
endif()
cache_entry("${cache}" CMAKE_TOOLCHAIN_FILE cached_toolchain)
if(NOT cached_toolchain STREQUAL toolchain)
  report_stale("names the toolchain file \"${cached_toolchain}\", the preset \"${toolchain}\"")
  return()
endif()

# The compilers the preset gives: its toolchain file's, or the ones CMake
# would find first.
set(CMAKE_C_COMPILER $ENV{CC})
set(CMAKE_CXX_COMPILER $ENV{CXX})
if(toolchain)
  include(${toolchain})
endif()
if(NOT CMAKE_C_COMPILER)
  set(CMAKE_C_COMPILER cc)
endif()
if(NOT CMAKE_CXX_COMPILER)
  set(CMAKE_CXX_COMPILER c++)
endif()
foreach(language C CXX)
  real_program(${CMAKE_${language}_COMPILER} "" expected)
  cached_compiler(${language} cached)
  if(cached)
    file(REAL_PATH "${cached}" cached)
  endif()
  if(NOT expected OR NOT cached STREQUAL expected)
    report_stale("names the ${language} compiler \"${cached}\", the preset gives \"${CMAKE_${language}_COMPILER}\"")
    return()
  endif()
endforeach()

# The binary tools as CMake finds them for a GNU compiler: its prefix and
# version suffix first (aarch64-linux-gnu-nm for aarch64-linux-gnu-g++),
# beside the compiler first.
get_filename_component(compiler_name ${CMAKE_CXX_COMPILER} NAME)
set(prefix "")
set(suffix "")
if(compiler_name MATCHES "^(.+-)?(clang\\+\\+|[gc]\\+\\+|clang-cl)(-[0-9]+(\\.[0-9]+)*)?(-[^.]+)?(\\.exe)?$")
  set(prefix "${CMAKE_MATCH_1}")
  set(suffix "${CMAKE_MATCH_3}")
endif()
real_program(${CMAKE_CXX_COMPILER} "" compiler)
get_filename_component(compiler_dir "${compiler}" DIRECTORY)
foreach(tool AR RANLIB NM OBJCOPY OBJDUMP STRIP LINKER READELF)
  cache_entry("${cache}" CMAKE_${tool} cached)
  if(NOT cached OR cached STREQUAL ":")
    continue()  # not looked for, or none (ranlib's no-op)
  endif()
  string(TOLOWER ${tool} name)
  if(tool STREQUAL LINKER)
    set(name ld)
  endif()
  real_program("${prefix}${name}${suffix};${prefix}${name};${name}${suffix};${name}" "${compiler_dir}" expected)
  file(REAL_PATH "${cached}" cached)
  if(NOT cached STREQUAL expected)
    report_stale("names the ${name} \"${cached}\", the preset's compiler takes \"${expected}\"")
    return()
  endif()
endforeach()
