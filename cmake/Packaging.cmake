# The Debian package (scripts/package.sh, or `cpack` in the build folder).
# Depends is worked out from the binaries by dpkg-shlibdeps. The desktop entry,
# MIME package, icons and manual pages are picked up by the dpkg triggers of
# desktop-file-utils, shared-mime-info, gtk-update-icon-cache and man-db, so the
# package needs no maintainer scripts of its own.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME channel-editor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Quorvan)
set(CPACK_PACKAGE_CONTACT "Quorvan <channel-editor@quorvan.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the channel list of Zelbrin 7X0 receivers")
set(CPACK_PACKAGE_DESCRIPTION
    "A Zelbrin 7X0 satellite receiver keeps its whole configuration in one .fdu file.
This package opens that file in a window to reorder and clean up the channels,
favourite groups and timers, and writes it back in the same layout. It also holds
fdutool, the same load and save steps on the command line.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${CE_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The icon theme the icons install into.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "hicolor-icon-theme")
# dtv-scan-tables: the satellites offered by "Add satellite from list" and `fdutool add-transponders --list`.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "desktop-file-utils, shared-mime-info, xdg-utils, dtv-scan-tables")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
include(CPack)
