# Install rules and the Debian package.
#
# The program lives in a folder of its own, with the database beside the executable and the facing drawings
# in the same folder; bin/hgflange is a launcher that starts the program from inside that folder, because
# the drawings are read from the current working directory.
include(GNUInstallDirs)

# The program folder, relative to the install prefix.
set(HGFLANGE_PROGRAM_DIR lib/hgflange)

# The project's home, for the maintainers' address, the home page and the AppStream name. It has no public
# one yet: a name under the reserved domain .example stands in until it has.
set(HGFLANGE_DOMAIN hgflange.example)
set(HGFLANGE_MAINTAINER "hgflange maintainers <maintainers@${HGFLANGE_DOMAIN}>")
set(HGFLANGE_HOMEPAGE https://${HGFLANGE_DOMAIN}/)
# AppStream names a desktop program by its home's domain reversed, then the program.
string(REPLACE "." ";" domain_parts ${HGFLANGE_DOMAIN})
list(REVERSE domain_parts)
list(APPEND domain_parts hgflange)
list(JOIN domain_parts "." HGFLANGE_APPSTREAM_ID)
# Lines of at most 80 characters, as Debian wants them in a package's description; AppStream's XML takes the
# line breaks as spaces.
set(HGFLANGE_DESCRIPTION
    "A desktop look-up of the dimensions, bolting and weights of HG20615 weld-neck
and blind flanges, by pressure rating (PN or Class) and nominal size (DN or
NPS), shown over a dimension drawing of the part.")

# The Access reader runs as the program's child; the dump command is for maintainers.
install(TARGETS hgflange hgflange-dump-table RUNTIME DESTINATION ${HGFLANGE_PROGRAM_DIR})
# Started by a bare name, found on the PATH, the dump command looks for the Access reader where it is installed.
target_compile_definitions(hgflange-dump-table
                           PRIVATE HGFLANGE_INSTALLED_PROGRAM_DIR="${CMAKE_INSTALL_PREFIX}/${HGFLANGE_PROGRAM_DIR}")
if(HGFLANGE_ACCESS)
  install(TARGETS hgflange-mdb-reader RUNTIME DESTINATION ${HGFLANGE_PROGRAM_DIR})
endif()
install(FILES ${HGFLANGE_ASSET_FILES} DESTINATION ${HGFLANGE_PROGRAM_DIR})

set(packaging_dir ${CMAKE_BINARY_DIR}/packaging)
file(RELATIVE_PATH HGFLANGE_LAUNCHER_TO_PROGRAM /${CMAKE_INSTALL_BINDIR} /${HGFLANGE_PROGRAM_DIR})
configure_file(${PROJECT_SOURCE_DIR}/packaging/hgflange.in ${packaging_dir}/hgflange @ONLY)
install(PROGRAMS ${packaging_dir}/hgflange DESTINATION ${CMAKE_INSTALL_BINDIR})

# The desktop entry names absolute paths, so it is written when the install runs, for the prefix in use then.
install(CODE "
  set(HGFLANGE_LAUNCHER \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/hgflange\")
  set(HGFLANGE_PROGRAM_FOLDER \"\${CMAKE_INSTALL_PREFIX}/${HGFLANGE_PROGRAM_DIR}\")
  configure_file(\"${PROJECT_SOURCE_DIR}/packaging/hgflange.desktop.in\"
                 \"${packaging_dir}/desktop-entry/${HGFLANGE_APPSTREAM_ID}.desktop\" @ONLY)
  file(INSTALL \"${packaging_dir}/desktop-entry/${HGFLANGE_APPSTREAM_ID}.desktop\"
       DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
")
install(FILES ${PROJECT_SOURCE_DIR}/packaging/hgflange.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
configure_file(${PROJECT_SOURCE_DIR}/packaging/hgflange.metainfo.xml.in
               ${packaging_dir}/${HGFLANGE_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${packaging_dir}/${HGFLANGE_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page and the changelog, compressed as Debian installs them.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog.in changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^hgflange \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog.in has no entry for version ${PROJECT_VERSION} at its top")
endif()
configure_file(${PROJECT_SOURCE_DIR}/packaging/hgflange.1.in ${packaging_dir}/hgflange.1 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${packaging_dir}/changelog @ONLY)
set(compressed_documents ${packaging_dir}/hgflange.1.gz ${packaging_dir}/changelog.gz)
add_custom_command(
  OUTPUT ${compressed_documents}
  COMMAND gzip -9 --no-name --force --keep ${packaging_dir}/hgflange.1 ${packaging_dir}/changelog
  DEPENDS ${packaging_dir}/hgflange.1 ${packaging_dir}/changelog
  COMMENT "Compressing the manual page and the changelog"
  VERBATIM)
add_custom_target(hgflange_documents ALL DEPENDS ${compressed_documents})
install(FILES ${packaging_dir}/hgflange.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${packaging_dir}/changelog.gz ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME hgflange)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hgflange)
set(CPACK_PACKAGE_VENDOR "hgflange maintainers")
set(CPACK_PACKAGE_CONTACT ${HGFLANGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${HGFLANGE_HOMEPAGE})
# The install runs with DESTDIR set, so the prefix seen at install time is the one the package installs to,
# and the desktop entry names the real paths.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION
    "${HGFLANGE_DESCRIPTION}
The dimension table is shipped as wqmat.mdb in the program folder
${CPACK_PACKAGING_INSTALL_PREFIX}/${HGFLANGE_PROGRAM_DIR}.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# shlibdeps finds the libraries the executables link, libmdb of the Access reader among them; named here is
# what it cannot see: a font with the Chinese glyphs of the window's captions.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-arphic-uming | fonts-wqy-microhei")
include(CPack)
