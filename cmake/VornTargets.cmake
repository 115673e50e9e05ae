# Helpers shared by every room's CMakeLists.txt.
#
# VORN_WIN32 is true for the Windows build (cross-compiled, run under Wine) and false for the
# native sanitizer build, which compiles only the pure-logic sources and their tests.

# vorn_logic_library(NAME SOURCES... [DEPENDS libs...])
# Pure logic: no <windows.h>. Built in both configurations.
function(vorn_logic_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    if(ARG_DEPENDS)
        target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
    endif()
endfunction()

# vorn_test(NAME SOURCES... [DEPENDS libs...] [LOCKS resources...] [TIMEOUT seconds])
# One GoogleTest executable, one CTest test. Under Wine it runs through the launcher; LOCKS names
# what the test shares with others (display, clipboard, printer, registry) so CTest serialises them.
function(vorn_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;DEPENDS;LOCKS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest_main)
    if(VORN_WIN32)
        target_link_libraries(${name} PRIVATE vorn_test_support)
    endif()
    add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
    if(ARG_LOCKS)
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK "${ARG_LOCKS}")
    endif()
endfunction()
