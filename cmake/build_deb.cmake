# Builds the Debian package the way Debian builds its own: a Release build
# with the distribution's hardening flags, the binary under /usr/games,
# stripped, packed by CPack.
#   cmake -DSOURCE_DIR=<clone> -DBUILD_DIR=<dir> [-DJOBS=n] -P build_deb.cmake
# Prints the path of the .deb on its last line. Settings kept in BUILD_DIR's
# cache (TAVLO_MAINTAINER_EMAIL, TAVLO_CONTACT_EMAIL, TAVLO_HOMEPAGE) stay as
# they are.
cmake_minimum_required(VERSION 3.25)

function(run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${command}: ${result}")
  endif()
endfunction()

function(build_flag name out)
  # bindnow and the rest of +all cost nothing a card game would notice.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                          dpkg-buildflags --get ${name}
                  WORKING_DIRECTORY ${SOURCE_DIR}
                  OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-buildflags --get ${name}: ${result}")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

get_filename_component(BUILD_DIR ${BUILD_DIR} ABSOLUTE)
if(NOT JOBS)
  cmake_host_system_information(RESULT JOBS QUERY NUMBER_OF_LOGICAL_CORES)
endif()
build_flag(CPPFLAGS cppflags)
build_flag(CXXFLAGS cxxflags)
build_flag(LDFLAGS ldflags)

run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR}
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
    -DCMAKE_INSTALL_BINDIR=games
    "-DCMAKE_CXX_FLAGS=${cppflags} ${cxxflags}"
    "-DCMAKE_EXE_LINKER_FLAGS=${ldflags}"
    # The package needs the game only, not the picture generator.
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON)
run(${CMAKE_COMMAND} --build ${BUILD_DIR} --parallel ${JOBS} --target tavlo)

file(GLOB old_packages ${BUILD_DIR}/*.deb)
if(old_packages)
  file(REMOVE ${old_packages})
endif()
execute_process(COMMAND ${CMAKE_CPACK_COMMAND} -G DEB WORKING_DIRECTORY ${BUILD_DIR} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack: ${result}")
endif()
file(GLOB package ${BUILD_DIR}/*.deb)
message("${package}")
