# cmake -DBUILT=FILE -DSCRATCH=DIR -P compare_fresh.cmake -- GENERATOR ARGUMENT...
# Runs the one-file generator afresh, into the emptied folder DIR, with the
# arguments the build gave it for FILE, and fails unless FILE has the same
# bytes.

set(command)
set(seen_separator FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(seen_separator)
    list(APPEND command "${CMAKE_ARGV${i}}")
  elseif("${CMAKE_ARGV${i}}" STREQUAL "--")
    set(seen_separator TRUE)
  endif()
endforeach()
if(NOT command OR NOT BUILT OR NOT SCRATCH)
  message(FATAL_ERROR "usage: cmake -DBUILT=FILE -DSCRATCH=DIR -P compare_fresh.cmake -- GENERATOR ARGUMENT...")
endif()

get_filename_component(name ${BUILT} NAME)
set(fresh ${SCRATCH}/${name})
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
execute_process(COMMAND ${command} --output ${fresh} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the generator failed (${failed}) to make ${name} afresh")
endif()
if(NOT EXISTS ${BUILT})
  message(FATAL_ERROR "${BUILT} is missing: build it (cmake --build)")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${BUILT} ${fresh} RESULT_VARIABLE differs)
if(differs)
  execute_process(COMMAND diff -u ${BUILT} ${fresh} OUTPUT_VARIABLE difference)
  string(SUBSTRING "${difference}" 0 4000 difference)
  message(FATAL_ERROR "${BUILT} is not what the generator makes from the tree now "
    "(the build kept a stale file, or the generator did not rewrite it):\n${difference}")
endif()
