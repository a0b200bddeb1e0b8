# Installs the build into a scratch prefix and checks that every file a
# desktop needs has arrived.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DICON_SIZES=16;22;... -P check_install.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "install failed: ${result}")
endif()
foreach(file
    bin/tavlo
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/icons/hicolor/scalable/apps/${APP_ID}.svg
    share/man/man6/tavlo.6.gz
    share/doc/tavlo/copyright
    share/doc/tavlo/changelog.gz)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

# The entry and the metainfo name the id they are installed under.
function(expect_in file expected)
  file(READ ${PREFIX}/${file} text)
  string(FIND "${text}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${file} does not hold '${expected}'")
  endif()
endfunction()
expect_in(share/applications/${APP_ID}.desktop "\nIcon=${APP_ID}\n")
expect_in(share/metainfo/${APP_ID}.metainfo.xml "<id>${APP_ID}</id>")
expect_in(share/metainfo/${APP_ID}.metainfo.xml
          "<launchable type=\"desktop-id\">${APP_ID}.desktop<")

# A desktop takes the icon from the folder named for the size it wants, so
# each PNG must really be that size: its IHDR holds width and height at byte 16.
foreach(size ${ICON_SIZES})
  set(icon ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  if(NOT EXISTS ${icon})
    message(FATAL_ERROR "not installed: ${size} px icon")
  endif()
  file(READ ${icon} header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING ${header} 0 8 width)
  string(SUBSTRING ${header} 8 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT width EQUAL size OR NOT height EQUAL size)
    message(FATAL_ERROR "the ${size} px icon is ${width} x ${height} px")
  endif()
endforeach()
