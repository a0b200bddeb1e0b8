# Runs the picture generator into OUTPUT and fails unless it writes exactly
# the pictures listed below, each byte for byte the file committed under
# EXPECTED, and the picture folders under EXPECTED hold nothing else.
# Usage: cmake -DGENERATOR=... -DEXPECTED=.../assets -DOUTPUT=... -DICON_SIZES=16;22;...
#              -DLAST_REWARD_PICTURE=10 -P reproduce_pictures.cmake
get_filename_component(EXPECTED "${EXPECTED}" ABSOLUTE)
get_filename_component(OUTPUT "${OUTPUT}" ABSOLUTE)
file(REMOVE_RECURSE "${OUTPUT}")
execute_process(COMMAND "${GENERATOR}" "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "tavlo_pictures failed: ${status}")
endif()

# Every file the game and the desktop take from assets/, by name: each JPEG
# at 1x and @2x, and the icon at every size of the hicolor theme.
set(expected)
foreach(scale "" "@2x")
  foreach(rank 6 7 8 9 10 V D K T)
    foreach(suit p k b c)
      list(APPEND expected cards/${suit}${rank}${scale}.jpg)
    endforeach()
  endforeach()
  foreach(i RANGE ${LAST_REWARD_PICTURE})
    list(APPEND expected girls/girl${i}${scale}.jpg)
  endforeach()
endforeach()
list(APPEND expected icon/tavlo.svg)
foreach(size ${ICON_SIZES})
  list(APPEND expected icon/tavlo-${size}.png)
endforeach()

file(GLOB_RECURSE written RELATIVE "${OUTPUT}" "${OUTPUT}/*")
file(GLOB_RECURSE committed RELATIVE "${EXPECTED}"
     "${EXPECTED}/cards/*" "${EXPECTED}/girls/*" "${EXPECTED}/icon/*")

set(problems)
set(extra_written ${written})
list(REMOVE_ITEM extra_written ${expected})
foreach(name IN LISTS extra_written)
  list(APPEND problems "${name} is written but is no picture the game or the desktop uses")
endforeach()
set(extra_committed ${committed})
list(REMOVE_ITEM extra_committed ${expected})
foreach(name IN LISTS extra_committed)
  list(APPEND problems "${name} is in assets/ but is no picture the game or the desktop uses")
endforeach()
foreach(name IN LISTS expected)
  if(NOT EXISTS "${EXPECTED}/${name}")
    list(APPEND problems "${name} is not in assets/")
    continue()
  endif()
  if(NOT EXISTS "${OUTPUT}/${name}")
    list(APPEND problems "${name} is in assets/ but not written")
    continue()
  endif()
  file(SHA256 "${EXPECTED}/${name}" want)
  file(SHA256 "${OUTPUT}/${name}" got)
  if(NOT want STREQUAL got)
    list(APPEND problems "${name} differs")
  endif()
endforeach()

if(problems)
  list(JOIN problems "\n  " report)
  message(FATAL_ERROR "The committed pictures are not what the generator draws:\n  ${report}\n"
                      "Run `make pictures` and commit assets/ if the drawing changed on purpose.")
endif()
list(LENGTH expected count)
message(STATUS "All ${count} pictures reproduced byte for byte")
