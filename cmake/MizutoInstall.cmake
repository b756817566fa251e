# Installation as a Linux game, and the Debian package made from it.
#
#   <prefix>/bin/mizuto
#   <prefix>/share/mizuto/         the generated content, read only
#   <prefix>/lib/mizuto/           libpdrawex.so and libmppsdk.so, which the program loads itself
#   <prefix>/share/applications/   the desktop entry
#   <prefix>/share/icons/hicolor/  the icon in every size the generator draws
#   <prefix>/share/metainfo/       what software centres show
#   <prefix>/share/man/man6/       the manual page
#
# The program finds its content and libraries from where its executable lies, so these folders
# are fixed relative to the prefix: the libraries stay in lib/mizuto, never in the multiarch
# library folder.

set(MIZUTO_INSTALL_BINDIR bin)
set(MIZUTO_INSTALL_DATADIR share/mizuto)
set(MIZUTO_INSTALL_LIBDIR lib/mizuto)
set(MIZUTO_DIST_DIR ${PROJECT_SOURCE_DIR}/dist)

install(TARGETS mizuto RUNTIME DESTINATION ${MIZUTO_INSTALL_BINDIR})
install(TARGETS pdrawex mppsdk LIBRARY DESTINATION ${MIZUTO_INSTALL_LIBDIR})

# From the generator's own folder, not the program folder: what a run or a test wrote there
# (settings, scores, saved games, layouts, a theme's latest choices) is never shipped.
install(DIRECTORY ${MIZUTO_GENERATED_DIR}/ DESTINATION ${MIZUTO_INSTALL_DATADIR})
install(DIRECTORY ${MIZUTO_GENERATED_DIR}/Icons/hicolor DESTINATION share/icons)

install(FILES ${MIZUTO_DIST_DIR}/com.hoshin.Mizuto.desktop DESTINATION share/applications)
install(FILES ${MIZUTO_DIST_DIR}/com.hoshin.Mizuto.metainfo.xml DESTINATION share/metainfo)
install(FILES ${MIZUTO_DIST_DIR}/mizuto.6 DESTINATION share/man/man6)

# `cpack -G DEB` (make package): mizuto_<version>_<arch>.deb in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mizuto)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Hoshin)
set(CPACK_PACKAGE_CONTACT "Hoshin <games@hoshin.example>")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "eight games with mahjong tiles")
# The summary above becomes the first line; CPack indents these lines and marks the empty one.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Mizuto Devozidu is a desktop game played with mahjong tiles and small
tiles: stacked Solitaire, two-player Solitaire (at one computer or over
TCP), Rivers, Memory, Clicks, Slider, Hashira and Kumika.

It has a layout editor, a Hall of Fame for every layout, saved games,
themes, help pages in English, French and German, and a 2D and a 3D view
of the board drawn with OpenGL.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Hoshin <games@hoshin.example>")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Libraries linked by the program and by its own two libraries, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What is only opened at run time, which dpkg-shlibdeps cannot see: OpenGL through libepoxy,
# Xlib for the border hints, the MIDI sound font at its fixed path, and the fonts the interface
# names (Arial, Comic Sans MS, Tahoma and DejaVu resolve to these).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libgl1, libx11-6, timgm6mb-soundfont, fonts-liberation, fonts-dejavu-core, fonts-comic-neue")
# View > Set Volume starts the desktop's mixer when there is one.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "pavucontrol | pavucontrol-qt")
include(CPack)
