# One folder is one target. Its sources are the files in it; subfolders count too, unless they have a
# CMakeLists.txt of their own.

function(mahjong_folder_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    file(GLOB_RECURSE nested_lists */CMakeLists.txt)
    list(REMOVE_ITEM nested_lists ${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt)
    foreach(nested_list IN LISTS nested_lists)
        cmake_path(GET nested_list PARENT_PATH nested_folder)
        file(GLOB_RECURSE nested_sources ${nested_folder}/*.cpp)
        list(REMOVE_ITEM sources ${nested_sources})
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# mahjong_library(<name> [USES <target>...] [PRIVATE <target>...])
#
# An object library, because a class that is created by name registers itself and is referenced by
# nothing: a linker would drop it from an archive.
function(mahjong_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;PRIVATE")
    mahjong_folder_sources(sources)
    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE} INTERFACE $<TARGET_OBJECTS:${name}>)
endfunction()

function(mahjong_link_whole name)
    # Through a go-between: an object library that is linked directly would bring its objects twice.
    add_library(${name}_uses INTERFACE)
    target_link_libraries(${name}_uses INTERFACE ${ARGN})
    target_link_libraries(${name} PRIVATE ${name}_uses)
    add_dependencies(${name} assets)
endfunction()

# mahjong_program(<name> [USES <target>...])
function(mahjong_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    mahjong_folder_sources(sources)
    add_executable(${name} ${sources})
    mahjong_link_whole(${name} ${arg_USES})
endfunction()

# mahjong_module(<name> USES <target>...)
#
# A library that is loaded at run time.
function(mahjong_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    mahjong_folder_sources(sources)
    add_library(${name} MODULE ${sources})
    mahjong_link_whole(${name} ${arg_USES})
endfunction()

# mahjong_test(<name> [USES <target>...])
#
# CTest runs every case in a process of its own, so no case sees another's singletons.
function(mahjong_test name)
    mahjong_program(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE GTest::gmock_main)
    gtest_discover_tests(${name} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
endfunction()

# Adds every direct subfolder that has a CMakeLists.txt.
function(mahjong_add_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list_file IN LISTS lists)
        cmake_path(GET list_file PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
