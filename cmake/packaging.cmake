# Installed as a desktop program, under the id TAVLO_APP_ID.
include(GNUInstallDirs)
set(TAVLO_MAINTAINER_EMAIL "maintainer@example.org" CACHE STRING
    "Address of the Debian package's maintainer")

install(TARGETS tavlo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install also drops the compiler's notes, as Debian's own strip does.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/tavlo\")
  endif()")
# The desktop entry and the metainfo carry the id in their names and inside.
set(TAVLO_DESKTOP_ENTRY ${PROJECT_BINARY_DIR}/data/${TAVLO_APP_ID}.desktop)
set(TAVLO_METAINFO ${PROJECT_BINARY_DIR}/data/${TAVLO_APP_ID}.metainfo.xml)
configure_file(data/tavlo.desktop.in ${TAVLO_DESKTOP_ENTRY} @ONLY)
configure_file(data/tavlo.metainfo.xml.in ${TAVLO_METAINFO} @ONLY)
install(FILES ${TAVLO_DESKTOP_ENTRY} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TAVLO_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Every size a panel, a menu or a launcher asks for, drawn, not scaled.
foreach(size ${TAVLO_ICON_SIZES})
  install(FILES assets/icon/tavlo-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${TAVLO_APP_ID}.png)
endforeach()
install(FILES assets/icon/tavlo.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TAVLO_APP_ID}.svg)

# The manual page and the changelog are compressed as Debian wants them;
# gzip -n leaves out the name and time, so the same sources give the same bytes.
find_program(GZIP gzip REQUIRED)
function(tavlo_gzip source output)
  execute_process(COMMAND ${GZIP} -9n -c ${source} OUTPUT_FILE ${output}
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "gzip ${source}: ${result}")
  endif()
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
endfunction()

tavlo_gzip(${PROJECT_SOURCE_DIR}/data/tavlo.6 ${PROJECT_BINARY_DIR}/tavlo.6.gz)
install(FILES ${PROJECT_BINARY_DIR}/tavlo.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The changelog is signed by whoever maintains the package.
configure_file(data/changelog.in ${PROJECT_BINARY_DIR}/changelog @ONLY)
tavlo_gzip(${PROJECT_BINARY_DIR}/changelog ${PROJECT_BINARY_DIR}/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/changelog.gz data/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# `make package` builds the .deb from these; see cmake/build_deb.cmake.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavlo)
set(CPACK_PACKAGE_VENDOR "The Tavlo developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "twenty-one card game against the dealer, in Russian")
set(CPACK_PACKAGE_DESCRIPTION "\
Twenty-one (ochko) with a 36-card deck, six to ace, against the computer
dealer, with Russian captions. Beside the card table a second window shows
a painted scene: every round won reveals a little more of it, every round
lost hides some of it again.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TAVLO_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Tavlo developers <${TAVLO_MAINTAINER_EMAIL}>")
# dpkg-shlibdeps reads the binary's libraries: the Depends line is what it needs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts in Russian are read at start, not linked: without them the
# game runs on with those texts in English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
include(CPack)
