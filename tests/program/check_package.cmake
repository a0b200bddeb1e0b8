# Builds the Debian package as `make package` does and holds it to Debian's
# rules: lintian finds no error and no warning, and the control fields that
# lintian does not judge are the ones the package promises.
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR} -DBUILD_DIR=${BUILD_DIR}
                        -P ${SOURCE_DIR}/cmake/build_deb.cmake
                RESULT_VARIABLE result ERROR_VARIABLE printed)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "building the package failed: ${result}\n${printed}")
endif()
string(STRIP "${printed}" printed)
string(REGEX REPLACE ".*\n" "" package "${printed}")
if(NOT EXISTS "${package}")
  message(FATAL_ERROR "no package built: ${printed}")
endif()

# Information tags are shown too, so a new one is seen, but only errors and
# warnings fail: the set of information tags changes with lintian's version.
execute_process(COMMAND ${LINTIAN} --display-info --fail-on error,warning ${package}
                RESULT_VARIABLE result OUTPUT_VARIABLE tags ERROR_QUIET)
message("lintian ${package}:\n${tags}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lintian failed: ${result}")
endif()

function(expect_field field pattern)
  execute_process(COMMAND dpkg-deb --field ${package} ${field}
                  OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT value MATCHES "${pattern}")
    message(FATAL_ERROR "${field}: '${value}' does not match '${pattern}'")
  endif()
endfunction()
expect_field(Section "^games$")
# Computed from the binary, so it names the Qt libraries the game links.
expect_field(Depends "libqt6widgets6 \\(>= [0-9.]+\\)")
expect_field(Version "^${VERSION}$")
expect_field(Homepage "^${HOMEPAGE}$")
