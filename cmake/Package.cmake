# `cpack -G DEB` in a release build folder makes a Debian package of what `cmake --install` installs: the game,
# its assets with the font's licence, its desktop entry and its icons. The runtime libraries that the program
# links become the package's dependencies.

set(CPACK_PACKAGE_NAME mahjong)
set(CPACK_PACKAGE_VENDOR "The mahjong developers")
set(CPACK_PACKAGE_CONTACT "The mahjong developers <mahjong@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Two-player Chinese mahjong, against the computer or online")
set(CPACK_PACKAGE_DESCRIPTION "A game of Chinese mahjong for two players on a set of 64 tiles: play offline \
against a computer opponent, or log in and play online, with a coin mini-game beside it.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
