# `cpack -G DEB` in a release build folder makes a Debian package of what `cmake --install` installs: the game,
# its manual page, its assets, its desktop entry and its icons, and the copyright file and changelog that every
# Debian package has. The runtime libraries that the program links become the package's dependencies.

set(MAHJONG_MAINTAINER "The mahjong developers <mahjong@maintainers.example>"
    CACHE STRING "Who answers for the package, as \"Name <address>\"; a published package names a real address")

# The changelog's newest entry is the release being built: a new version needs its entry first.
set(changelog ${CMAKE_CURRENT_LIST_DIR}/package/changelog)
file(STRINGS ${changelog} newest_entry LIMIT_COUNT 1)
if(NOT newest_entry MATCHES "^${PROJECT_NAME} \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "The newest entry of ${changelog} is not version ${PROJECT_VERSION}: ${newest_entry}")
endif()

set(doc_folder ${PROJECT_BINARY_DIR}/share/doc/mahjong)
configure_file(${changelog} ${doc_folder}/changelog @ONLY)
add_custom_command(
    OUTPUT ${doc_folder}/changelog.gz ${doc_folder}/copyright
    COMMAND gzip --best --no-name --force --keep ${doc_folder}/changelog
    COMMAND Python3::Interpreter -B ${CMAKE_CURRENT_LIST_DIR}/package/copyright.py
            ${CMAKE_CURRENT_LIST_DIR}/package/copyright ${MAHJONG_FONT_LICENCE} ${doc_folder}/copyright
    DEPENDS ${doc_folder}/changelog ${CMAKE_CURRENT_LIST_DIR}/package/copyright
            ${CMAKE_CURRENT_LIST_DIR}/package/copyright.py ${MAHJONG_FONT_LICENCE}
    COMMENT "Writing the copyright file and the changelog"
    VERBATIM)
add_custom_target(package_documents DEPENDS ${doc_folder}/changelog.gz ${doc_folder}/copyright)
add_dependencies(mahjong package_documents)
install(FILES ${doc_folder}/changelog.gz ${doc_folder}/copyright DESTINATION share/doc/mahjong)

set(CPACK_PACKAGE_NAME mahjong)
set(CPACK_PACKAGE_VENDOR "The mahjong developers")
set(CPACK_PACKAGE_CONTACT ${MAHJONG_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Two-player Chinese mahjong, against the computer or online")
set(CPACK_PACKAGE_DESCRIPTION "A game of Chinese mahjong for two players on a set of 64 tiles: play offline
against a computer opponent, or log in and play online, with a coin mini-game
beside it.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
