# The AppStream metainfo passes appstreamcli's pedantic validation with no
# note at all: no error, warning, info or pedantic note.
#   cmake -DAPPSTREAMCLI=... -DMETAINFO=... -P check_metainfo.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${APPSTREAMCLI} --version OUTPUT_VARIABLE version)
string(REGEX MATCH "[0-9]+\\.[0-9]+(\\.[0-9]+)?" version "${version}")
execute_process(COMMAND ${APPSTREAMCLI} validate --pedantic --no-net ${METAINFO}
                RESULT_VARIABLE result OUTPUT_VARIABLE printed ERROR_VARIABLE printed)
message("appstreamcli ${version}:\n${printed}")
string(REPLACE ";" "," lines "${printed}")
string(REPLACE "\n" ";" lines "${lines}")
list(FILTER lines INCLUDE REGEX "^[EWIP]: ")
# AppStream 1.0 names the developer with <developer>, and deprecates the
# <developer_name> of older releases; AppStream before 1.0 does not know the
# new tag yet, and notes just that.
if(version VERSION_LESS 1.0)
  list(FILTER lines EXCLUDE REGEX "^I: [^:]+:[0-9]+: unknown-tag developer$")
endif()
if(NOT result EQUAL 0 OR lines)
  list(JOIN lines "\n" lines)
  message(FATAL_ERROR "the metainfo is not clean (status ${result}):\n${lines}")
endif()
