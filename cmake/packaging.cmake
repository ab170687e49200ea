# Install rules and the Debian package.
#
# The program lives in a folder of its own, with the database beside the executable and the facing drawings
# in the same folder; bin/hgflange is a launcher that starts the program from inside that folder, because
# the drawings are read from the current working directory.
include(GNUInstallDirs)

# The program folder, relative to the install prefix.
set(HGFLANGE_PROGRAM_DIR lib/hgflange)
set(facing_drawing_names FlangeRF1.jpg FlangeRF2.jpg BlindRF1.jpg BlindRF2.jpg)

# The Access reader runs as the program's child; the dump command is for maintainers.
install(TARGETS hgflange hgflange-dump-table RUNTIME DESTINATION ${HGFLANGE_PROGRAM_DIR})
if(HGFLANGE_ACCESS)
  install(TARGETS hgflange-mdb-reader RUNTIME DESTINATION ${HGFLANGE_PROGRAM_DIR})
endif()
list(TRANSFORM facing_drawing_names PREPEND ${CMAKE_BINARY_DIR}/ OUTPUT_VARIABLE facing_drawing_files)
install(FILES ${CMAKE_BINARY_DIR}/wqmat.mdb ${facing_drawing_files} DESTINATION ${HGFLANGE_PROGRAM_DIR})

file(RELATIVE_PATH HGFLANGE_LAUNCHER_TO_PROGRAM /${CMAKE_INSTALL_BINDIR} /${HGFLANGE_PROGRAM_DIR})
configure_file(${PROJECT_SOURCE_DIR}/packaging/hgflange.in ${CMAKE_BINARY_DIR}/packaging/hgflange @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/hgflange DESTINATION ${CMAKE_INSTALL_BINDIR})

# The desktop entry names absolute paths, so it is written when the install runs, for the prefix in use then.
install(CODE "
  set(HGFLANGE_LAUNCHER \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/hgflange\")
  set(HGFLANGE_PROGRAM_FOLDER \"\${CMAKE_INSTALL_PREFIX}/${HGFLANGE_PROGRAM_DIR}\")
  configure_file(\"${PROJECT_SOURCE_DIR}/packaging/hgflange.desktop.in\"
                 \"${CMAKE_BINARY_DIR}/packaging/desktop-entry/hgflange.desktop\" @ONLY)
  file(INSTALL \"${CMAKE_BINARY_DIR}/packaging/desktop-entry/hgflange.desktop\"
       DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
")
install(FILES ${PROJECT_SOURCE_DIR}/packaging/hgflange.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hgflange)
set(CPACK_PACKAGE_VENDOR "hgflange developers")
set(CPACK_PACKAGE_CONTACT "hgflange developers <hgflange@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "HG20615 steel pipe flange look-up")
# The install runs with DESTDIR set, so the prefix seen at install time is the one the package installs to,
# and the desktop entry names the real paths.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop look-up of the dimensions, bolting and weights of HG20615 weld-neck
and blind flanges, by pressure rating (PN or Class) and nominal size (DN or NPS).
The dimension table is shipped as wqmat.mdb in the program folder
${CPACK_PACKAGING_INSTALL_PREFIX}/${HGFLANGE_PROGRAM_DIR}.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# shlibdeps finds the libraries the executables link; named here is what it cannot see: the Access reader's
# library, which a build may lack, and a font with the Chinese glyphs of the window's captions.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libmdb3, fonts-arphic-uming | fonts-wqy-microhei")
include(CPack)
