# Where `cmake --install` puts the game, and the Debian package that `cpack -G DEB` makes of it.
include(GNUInstallDirs)

# The icon is made at build time from the pig of the carousel, so the repository keeps no copy of it.
set(HAYLOFT_ICON_SIZES 48 64 128 256)
set(HAYLOFT_ICON_DIR "${CMAKE_BINARY_DIR}/icons")
add_executable(hayloft_make_icon tools/icon/make_icon.cpp)
target_link_libraries(hayloft_make_icon PRIVATE PkgConfig::SDL2)
set(HAYLOFT_ICON_FILES "${HAYLOFT_ICON_DIR}/hayloft.svg")
foreach(size ${HAYLOFT_ICON_SIZES})
  list(APPEND HAYLOFT_ICON_FILES "${HAYLOFT_ICON_DIR}/hayloft-${size}.png")
endforeach()
set(HAYLOFT_ICON_SOURCE "${CMAKE_SOURCE_DIR}/resources/Images/UI/selection1@2x.png")
add_custom_command(OUTPUT ${HAYLOFT_ICON_FILES}
  COMMAND hayloft_make_icon "${HAYLOFT_ICON_SOURCE}" "${HAYLOFT_ICON_DIR}" ${HAYLOFT_ICON_SIZES}
  DEPENDS hayloft_make_icon "${HAYLOFT_ICON_SOURCE}"
  COMMENT "Making the desktop icon")
add_custom_target(hayloft_icons ALL DEPENDS ${HAYLOFT_ICON_FILES})

configure_file(packaging/io.github.hayloft.hayloftmath.metainfo.xml
               "${CMAKE_BINARY_DIR}/io.github.hayloft.hayloftmath.metainfo.xml" @ONLY)

install(TARGETS hayloft RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY resources/ DESTINATION ${CMAKE_INSTALL_DATADIR}/hayloft)
# The menu entry names the executable by its full path, chosen when installing (`--prefix`): a desktop's
# menu does not search ~/.local/bin when that folder was made after the login.
install(CODE "set(HAYLOFT_DESKTOP_ENTRY \"${CMAKE_SOURCE_DIR}/packaging/hayloft.desktop\")
set(HAYLOFT_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
set(HAYLOFT_DATADIR \"${CMAKE_INSTALL_DATADIR}\")")
install(CODE [[
  file(READ "${HAYLOFT_DESKTOP_ENTRY}" entry)
  set(executable "${CMAKE_INSTALL_PREFIX}/${HAYLOFT_BINDIR}/hayloft")
  if(executable MATCHES " ")
    set(executable "\"${executable}\"")
  endif()
  string(REPLACE "Exec=hayloft" "Exec=${executable}" entry "${entry}")
  set(target "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${HAYLOFT_DATADIR}/applications/hayloft.desktop")
  message(STATUS "Installing: ${target}")
  file(WRITE "${target}" "${entry}")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${target}")
]])
install(FILES "${CMAKE_BINARY_DIR}/io.github.hayloft.hayloftmath.metainfo.xml" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${HAYLOFT_ICON_SIZES})
  install(FILES "${HAYLOFT_ICON_DIR}/hayloft-${size}.png"
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME hayloft.png)
endforeach()
install(FILES "${HAYLOFT_ICON_DIR}/hayloft.svg" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_PACKAGE_NAME hayloft)
set(CPACK_PACKAGE_VENDOR "Hayloft")
set(CPACK_PACKAGE_CONTACT "Hayloft Math developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libsdl2-2.0-0 (>= 2.26), libsdl2-image-2.0-0, libsdl2-mixer-2.0-0, libsdl2-ttf-2.0-0, libstdc++6, libc6")
include(CPack)
