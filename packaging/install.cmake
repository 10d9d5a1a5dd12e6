# What `cmake --install` puts in place and the Debian package CPack builds from
# it: the checkers, their adapters, the bundling command and the man pages.
# Every program is static, so the package depends on nothing.

include(GNUInstallDirs)

set(CHECKERS_MAN_PAGES man/tourcheck.1 man/drillcheck.1 man/checker-adapters.1 man/checker-bundle.1)

install(TARGETS tourcheck drillcheck RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(checker tourcheck drillcheck)
  foreach(protocol kattis cms testlib ejudge)
    install(TARGETS ${checker}-${protocol} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    # Each adapter's name opens the one page that describes them all.
    set(alias ${CMAKE_BINARY_DIR}/man/${checker}-${protocol}.1)
    file(WRITE ${alias} ".so man1/checker-adapters.1\n")
    install(FILES ${alias} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endforeach()
endforeach()
install(PROGRAMS ${CMAKE_BINARY_DIR}/adapter/checker-bundle DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CHECKERS_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The package's copyright file names the licence, then gives its text.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE CHECKERS_LICENSE_TEXT)
file(WRITE ${CMAKE_BINARY_DIR}/copyright
  "Upstream-Name: contest-checkers\nFiles: *\nLicense: MIT\n\n${CHECKERS_LICENSE_TEXT}")
install(FILES ${CMAKE_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/contest-checkers)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME contest-checkers)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "Answer checkers for a closed-tour and a rock-drilling task, with grading-system adapters")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Checkers maintainers <checkers@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Quick to build in the tests; the programs stay the very files tested.
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
set(CPACK_STRIP_FILES OFF)
include(CPack)

# The sanitizer build's programs are not for installing.
if(CHECKERS_TESTS AND NOT CHECKERS_SANITIZE)
  add_test(NAME install_and_package
    COMMAND sh ${PROJECT_SOURCE_DIR}/packaging/package_test.sh ${CMAKE_BINARY_DIR})
  # Installs the package with this machine's dpkg and runs the programs.
  set_tests_properties(install_and_package PROPERTIES LABELS native)
endif()
