# Installation in the usual file-system layout and the Debian package built from it by CPack:
#   bin/                          pmzeblo, zeblo, zeblo-install
#   lib/<multiarch>/zeblo/        libzeblo.so (private to the programs, found through their rpath;
#                                 lib/zeblo/ where there is no multiarch folder) and
#                                 libzeblo-pdf.so, the PDF writer zeblo loads for --format pdf
#   share/zeblo/                  the help library, the file and folder icons, the user's guide,
#                                 the README and samples/ (zeblo-install copies a user's set from here)
#   share/applications, share/mime/packages, share/icons/hicolor, share/metainfo, share/man/man1
#   share/doc/zeblo/              the copyright file and the changelog
if(ZEBLO_CORE_ONLY)
  return()
endif()

# Who answers for the package: the maintainer names a real address of theirs when building it.
# Without one, the local address of the account that builds it on this machine (a host name
# without a domain gets the local one, as Debian's tools want a dot in it).
if(NOT DEFINED ZEBLO_PACKAGE_CONTACT)
  cmake_host_system_information(RESULT build_host QUERY FQDN)
  if(NOT build_host MATCHES "\\.")
    string(APPEND build_host ".localdomain")
  endif()
  if(DEFINED ENV{USER} AND NOT "$ENV{USER}" STREQUAL "")
    set(build_user $ENV{USER})
  else()
    set(build_user root)
  endif()
  set(ZEBLO_PACKAGE_CONTACT "ZEBLO developers <${build_user}@${build_host}>")
endif()
set(ZEBLO_PACKAGE_CONTACT "${ZEBLO_PACKAGE_CONTACT}" CACHE STRING
    "Maintainer of the Debian package: \"ZEBLO developers <ADDRESS>\"")
set(ZEBLO_APP_ID org.zeblo.Zeblo)
set(ZEBLO_DATA_DIR share/zeblo)
set(package_sources ${CMAKE_SOURCE_DIR}/install/package)
set(bin ${CMAKE_BINARY_DIR}/bin)

install(TARGETS pmzeblo zeblo_cli zeblo_install RUNTIME DESTINATION bin)
install(TARGETS zeblo_engine LIBRARY DESTINATION ${ZEBLO_LIBRARY_DIR})
install(TARGETS zeblo_pdf LIBRARY DESTINATION ${ZEBLO_LIBRARY_DIR})
install(FILES ${bin}/PMZEBLO.HLP ${bin}/zeblo-game.svg ${bin}/zeblo-tickets.svg ${bin}/zeblo-folder.svg
              ${bin}/zeblo-play-folder.svg ${bin}/pmzeblo.svg ${CMAKE_SOURCE_DIR}/docs/USERGUIDE.html
              ${package_sources}/README.txt
        DESTINATION ${ZEBLO_DATA_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/samples/ DESTINATION ${ZEBLO_DATA_DIR}/samples
        FILES_MATCHING PATTERN "*.ZEB")

# Desktop integration: the menu entry, the file types by name and signature, their icons, the
# software-centre metadata.
install(FILES ${package_sources}/${ZEBLO_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${package_sources}/zeblo.xml DESTINATION share/mime/packages)
install(FILES ${CMAKE_SOURCE_DIR}/resources/images/frame_icon.svg
        DESTINATION share/icons/hicolor/scalable/apps RENAME ${ZEBLO_APP_ID}.svg)
install(FILES ${CMAKE_SOURCE_DIR}/resources/images/file_game.svg
        DESTINATION share/icons/hicolor/scalable/mimetypes RENAME application-x-zeblo-game.svg)
install(FILES ${CMAKE_SOURCE_DIR}/resources/images/file_tickets.svg
        DESTINATION share/icons/hicolor/scalable/mimetypes RENAME application-x-zeblo-tickets.svg)
configure_file(${package_sources}/${ZEBLO_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/package/${ZEBLO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/package/${ZEBLO_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# Manual pages, compressed as Debian installs them. zeblo's command section is made from what the
# tool's own --help prints.
set(ZEBLO_CLI_MAN_PAGE ${CMAKE_BINARY_DIR}/package/zeblo.1)
add_custom_command(OUTPUT ${ZEBLO_CLI_MAN_PAGE}
  COMMAND bash ${package_sources}/man/zeblo-commands.sh $<TARGET_FILE:zeblo_cli>
          ${package_sources}/man/zeblo.1.in ${ZEBLO_CLI_MAN_PAGE}
  DEPENDS zeblo_cli ${package_sources}/man/zeblo.1.in ${package_sources}/man/zeblo-commands.sh VERBATIM)
foreach(page pmzeblo zeblo zeblo-install)
  set(source ${package_sources}/man/${page}.1)
  if(page STREQUAL "zeblo")
    set(source ${ZEBLO_CLI_MAN_PAGE})
  endif()
  set(compressed ${CMAKE_BINARY_DIR}/package/${page}.1.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND gzip -9nc ${source} > ${compressed}
    DEPENDS ${source} VERBATIM)
  list(APPEND ZEBLO_MAN_PAGES ${compressed})
endforeach()
add_custom_target(zeblo_man_pages ALL DEPENDS ${ZEBLO_MAN_PAGES})
install(FILES ${ZEBLO_MAN_PAGES} DESTINATION share/man/man1)

# The copyright file and the changelog, where Debian keeps them for every package.
configure_file(${package_sources}/changelog.in ${CMAKE_BINARY_DIR}/package/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/package/changelog.gz
  COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/package/changelog > ${CMAKE_BINARY_DIR}/package/changelog.gz
  DEPENDS ${CMAKE_BINARY_DIR}/package/changelog VERBATIM)
add_custom_target(zeblo_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/package/changelog.gz)
install(FILES ${package_sources}/copyright ${CMAKE_BINARY_DIR}/package/changelog.gz DESTINATION share/doc/zeblo)

# `make deb`: cpack -G DEB in a Release build.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zeblo)
set(CPACK_PACKAGE_VENDOR "ZEBLO developers")
set(CPACK_PACKAGE_CONTACT "${ZEBLO_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "database for lottery-style number games")
# Lines of at most 79 characters, as Debian's tools show them.
set(CPACK_PACKAGE_DESCRIPTION
    "ZEBLO records the draws of lottery-style number games and studies their\n"
    "history: totals and odd/even counts, hot, cold and due numbers, number\n"
    "cycles, pairs and triples. In the PlayBox tickets are generated from a bucket\n"
    "of candidate numbers or typed in, kept in ticket files and checked against\n"
    "the draws.")
string(CONCAT CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the libraries do not say: the display plug-ins of Qt and the dialogs' font.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, xdg-user-dirs")
set(CPACK_ZEBLO_LIBRARY_DIR ${ZEBLO_LIBRARY_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/ZebloCPackConfig.cmake)
include(CPack)
