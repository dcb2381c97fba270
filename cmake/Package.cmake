# `cpack -G DEB` in a release build folder makes the game's two Debian packages, split as Debian splits its games:
# - mahjong, the program, with its manual page, menu entry, icons and AppStream metainfo; the runtime libraries that
#   it links become its dependencies;
# - mahjong-data, for every architecture: the pictures, sounds, texts and layouts, nine tenths of the whole, on which
#   mahjong depends at the same version.
# The typeface is the system's: mahjong-data depends on fonts-lxgw-wenkai and puts a link to its file where the game
# looks for its own. The build folder and `cmake --install` keep a copy instead. Each package has the copyright file
# and changelog that every Debian package has, and each copyright file tells of that package's files alone.

set(MAHJONG_MAINTAINER "The mahjong developers <mahjong@maintainers.example>"
    CACHE STRING "Who answers for the package, as \"Name <address>\"; a published package names a real address")
# Software centres know the game by this for good, so it never changes.
set(MAHJONG_APPSTREAM_ID example.maintainers.mahjong)
# Where Debian's fonts-lxgw-wenkai puts the typeface.
set(system_font /usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf)

# The changelog's newest entry is the release being built: a new version needs its entry first.
set(changelog ${CMAKE_CURRENT_LIST_DIR}/package/changelog)
file(STRINGS ${changelog} newest_entry LIMIT_COUNT 1)
if(NOT newest_entry MATCHES "^${PROJECT_NAME} \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "The newest entry of ${changelog} is not version ${PROJECT_VERSION}: ${newest_entry}")
endif()
file(STRINGS ${changelog} newest_signature REGEX "^ -- " LIMIT_COUNT 1)
if(NOT newest_signature MATCHES ", ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "The newest entry of ${changelog} has no date: ${newest_signature}")
endif()
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 1")
string(REGEX REPLACE "^([0-9])$" "0\\1" month ${month})
string(REGEX REPLACE "^([0-9])$" "0\\1" day ${day})
set(MAHJONG_RELEASE_DATE ${year}-${month}-${day})

set(metainfo ${PROJECT_BINARY_DIR}/share/metainfo/${MAHJONG_APPSTREAM_ID}.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/assets/desktop/mahjong.metainfo.xml.in ${metainfo} @ONLY)
install(FILES ${metainfo} DESTINATION share/metainfo COMPONENT program)

# The documents of each package, in share/doc/<package>. Only mahjong's are part of an install.
file(READ ${CMAKE_CURRENT_LIST_DIR}/package/copyright our_terms)
file(READ ${CMAKE_CURRENT_LIST_DIR}/package/copyright-metainfo metainfo_terms)
set(terms_of_mahjong "${our_terms}${metainfo_terms}")
set(terms_of_mahjong-data "${our_terms}")
set(documents)
foreach(package IN ITEMS mahjong mahjong-data)
    set(folder ${PROJECT_BINARY_DIR}/share/doc/${package})
    configure_file(${changelog} ${folder}/changelog @ONLY)
    file(CONFIGURE OUTPUT ${folder}/copyright CONTENT "${terms_of_${package}}")
    add_custom_command(
        OUTPUT ${folder}/changelog.gz
        COMMAND gzip --best --no-name --force --keep ${folder}/changelog
        DEPENDS ${folder}/changelog
        COMMENT "Compressing the changelog of ${package}"
        VERBATIM)
    list(APPEND documents ${folder}/changelog.gz)
endforeach()
add_custom_target(package_documents ALL DEPENDS ${documents})
set(doc_folder ${PROJECT_BINARY_DIR}/share/doc)
install(FILES ${doc_folder}/mahjong/changelog.gz ${doc_folder}/mahjong/copyright
        DESTINATION share/doc/mahjong COMPONENT program)
install(FILES ${doc_folder}/mahjong-data/changelog.gz ${doc_folder}/mahjong-data/copyright
        DESTINATION share/doc/mahjong-data COMPONENT data EXCLUDE_FROM_ALL)

# The package's typeface, a link that only the package installs: it names where Debian keeps the file, relative
# to the game's folder, as Debian links within /usr.
set(font_link ${PROJECT_BINARY_DIR}/package/game.ttf)
file(RELATIVE_PATH font_target /usr/share/mahjong/resource/fonts ${system_font})
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
file(CREATE_LINK ${font_target} ${font_link} SYMBOLIC)
install(FILES ${font_link} DESTINATION share/mahjong/resource/fonts COMPONENT data EXCLUDE_FROM_ALL)

set(CPACK_PACKAGE_NAME mahjong)
set(CPACK_PACKAGE_VENDOR "The mahjong developers")
set(CPACK_PACKAGE_CONTACT ${MAHJONG_MAINTAINER})
# Each package has a summary of its own, the first line of its description, and none is put before it.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program data)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME mahjong)
set(CPACK_COMPONENT_PROGRAM_DEPENDS data)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
# It hands web pages to xdg-open, and says so when there is none.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION "Two-player Chinese mahjong, against the computer or online
A game of Chinese mahjong for two players on a set of 64 tiles: play offline
against a computer opponent through four rooms of rising stakes, or log in and
play online, with a coin mini-game beside it. Online play needs servers, which
a settings file names; none is included.")

set(CPACK_DEBIAN_DATA_PACKAGE_NAME mahjong-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DATA_PACKAGE_SOURCE mahjong)
set(CPACK_DEBIAN_DATA_PACKAGE_DEPENDS fonts-lxgw-wenkai)
set(CPACK_DEBIAN_DATA_DESCRIPTION "Pictures, sounds and layouts of the two-player Chinese mahjong game
The art, sound, texts and screen layouts of mahjong, a game of Chinese mahjong
for two players, the same for every architecture. The game draws its text in
the system's LXGW WenKai Bold.")

include(CPack)
