# What `cmake --install` puts in place and the Debian package CPack builds from
# it: the checkers, their adapters, the bundling command, the man pages and the
# documents. Every program is static, so the package depends on nothing.

include(GNUInstallDirs)

set(CHECKERS_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/contest-checkers)
set(CHECKERS_MAN_DIR ${CMAKE_INSTALL_MANDIR}/man1)

# The programs installed, as targets. The input validators join them where
# the build has them, beside the adapters, where checker-bundle finds them.
set(CHECKERS_PROGRAMS tourcheck drillcheck)
foreach(checker tourcheck drillcheck)
  foreach(protocol kattis cms testlib ejudge)
    list(APPEND CHECKERS_PROGRAMS ${checker}-${protocol})
  endforeach()
  list(APPEND CHECKERS_PROGRAMS ${checker}-input-validator ${checker}-answer)
endforeach()

# Man pages and documents gzipped as Debian keeps them (-n: no name or time,
# so the same text gives the same bytes); the pages carry the version.
set(CHECKERS_DOCUMENTS)
function(add_gzipped_document source name mode)
  set(text ${CMAKE_BINARY_DIR}/documents/${name})
  configure_file(${source} ${text} ${mode})
  add_custom_command(OUTPUT ${text}.gz
    COMMAND gzip -9 -n -k -f ${text}
    DEPENDS ${text} VERBATIM)
  set(CHECKERS_DOCUMENTS ${CHECKERS_DOCUMENTS} ${text}.gz PARENT_SCOPE)
endfunction()
foreach(page tourcheck drillcheck checker-adapters checker-bundle checker-package-tools)
  add_gzipped_document(man/${page}.1 ${page}.1 @ONLY)
endforeach()
add_gzipped_document(packaging/changelog changelog COPYONLY)
add_gzipped_document(README.md README.md COPYONLY)
add_custom_target(documents ALL DEPENDS ${CHECKERS_DOCUMENTS})

# Everything the install copies: `cmake --build BUILD --target programs`.
add_custom_target(programs)
add_dependencies(programs ${CHECKERS_PROGRAMS} documents)

# The one-file sources that checker-bundle --source puts into a package.
set(CHECKERS_ONE_FILE_SOURCES)
foreach(checker tourcheck drillcheck)
  foreach(protocol kattis cms testlib ejudge)
    list(APPEND CHECKERS_ONE_FILE_SOURCES ${CMAKE_BINARY_DIR}/adapter/source/${checker}-${protocol}.cpp)
  endforeach()
endforeach()
add_dependencies(programs tourcheck-sources drillcheck-sources)

# The install copies nothing unless all of it is built, so a prefix is never
# left half installed: this check comes before every other install rule.
set(CHECKERS_INSTALLED_FILES ${CMAKE_BINARY_DIR}/adapter/checker-bundle ${CHECKERS_DOCUMENTS}
  ${CHECKERS_ONE_FILE_SOURCES})
foreach(program ${CHECKERS_PROGRAMS})
  list(APPEND CHECKERS_INSTALLED_FILES $<TARGET_FILE:${program}>)
endforeach()
install(CODE "
  set(missing)
  set(files \"${CHECKERS_INSTALLED_FILES}\")
  foreach(file IN LISTS files)
    if(NOT EXISTS \${file})
      list(APPEND missing \"  \${file}\\n\")
    endif()
  endforeach()
  if(missing)
    string(REPLACE \";\" \"\" missing \"\${missing}\")
    message(FATAL_ERROR \"Nothing installed: these are not built yet:\\n\${missing}\"
      \"Build them first:\\n\"
      \"  cmake --build ${CMAKE_BINARY_DIR} --target programs\")
  endif()")

install(TARGETS ${CHECKERS_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(page tourcheck drillcheck checker-adapters checker-bundle checker-package-tools)
  install(FILES ${CMAKE_BINARY_DIR}/documents/${page}.1.gz DESTINATION ${CHECKERS_MAN_DIR})
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/documents/changelog.gz ${CMAKE_BINARY_DIR}/documents/README.md.gz
  DESTINATION ${CHECKERS_DOC_DIR})
install(PROGRAMS ${CMAKE_BINARY_DIR}/adapter/checker-bundle DESTINATION ${CMAKE_INSTALL_BINDIR})
# The one-file sources, for checker-bundle --source.
install(FILES ${CHECKERS_ONE_FILE_SOURCES}
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/contest-checkers/source)

# Each adapter's name opens the one page that describes them all: a link, as
# Debian prefers to a .so page.
foreach(checker tourcheck drillcheck)
  foreach(protocol kattis cms testlib ejudge)
    set(alias ${CMAKE_BINARY_DIR}/documents/${checker}-${protocol}.1.gz)
    file(CREATE_LINK checker-adapters.1.gz ${alias} SYMBOLIC)
    install(FILES ${alias} DESTINATION ${CHECKERS_MAN_DIR})
  endforeach()
  foreach(tool input-validator answer)
    set(alias ${CMAKE_BINARY_DIR}/documents/${checker}-${tool}.1.gz)
    file(CREATE_LINK checker-package-tools.1.gz ${alias} SYMBOLIC)
    install(FILES ${alias} DESTINATION ${CHECKERS_MAN_DIR})
  endforeach()
endforeach()

# The package's copyright file names the licence, then gives its text.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE CHECKERS_LICENSE_TEXT)
file(WRITE ${CMAKE_BINARY_DIR}/copyright
  "Upstream-Name: contest-checkers\nFiles: *\nLicense: MIT\n\n${CHECKERS_LICENSE_TEXT}")
install(FILES ${CMAKE_BINARY_DIR}/copyright DESTINATION ${CHECKERS_DOC_DIR})
# What the package means to be, for Debian's package checks.
install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
  RENAME contest-checkers)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME contest-checkers)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "answer checkers for a closed-tour and a rock-drilling task")
set(CPACK_PACKAGE_DESCRIPTION
  "tourcheck and drillcheck check contestants' answers to two
programming-contest tasks. Adapters run them as the Kattis problem-package
format and DOMjudge, CMS, testlib-style systems and ejudge call a checker,
and checker-bundle puts a validator into a problem package.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Checkers maintainers <checkers@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Quick to build in the tests; the programs stay the very files tested.
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
set(CPACK_STRIP_FILES OFF)
# cpack builds what the package holds, and only that, in parallel and in
# sight, before it installs: its own preinstall step would build every target,
# tests and benchmarks too, one at a time and silently. So the install no
# longer depends on all (an install of an unbuilt tree refuses, above).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackBuildPrograms.cmake)
file(CONFIGURE OUTPUT ${CPACK_PROJECT_CONFIG_FILE} CONTENT [[
# Read by cpack before it packages: builds the programs the package holds.
set(parallel "")
if(NOT DEFINED ENV{CMAKE_BUILD_PARALLEL_LEVEL})
  cmake_host_system_information(RESULT processors QUERY NUMBER_OF_LOGICAL_CORES)
  set(parallel --parallel ${processors})
endif()
message(STATUS "CPack: building the programs the package holds")
execute_process(COMMAND "@CMAKE_COMMAND@" --build "@CMAKE_BINARY_DIR@" --target programs ${parallel}
  COMMAND_ERROR_IS_FATAL ANY)
]] @ONLY)
include(CPack)

# The sanitizer build's programs are not for installing.
if(CHECKERS_TESTS AND NOT CHECKERS_SANITIZE)
  add_test(NAME install_and_package
    COMMAND sh ${PROJECT_SOURCE_DIR}/packaging/package_test.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})
  # Installs the package with this machine's dpkg and runs the programs.
  set_tests_properties(install_and_package PROPERTIES LABELS native)
endif()
