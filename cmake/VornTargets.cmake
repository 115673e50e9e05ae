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

# vorn_test(NAME SOURCES... [DEPENDS libs...] [LOCKS resources...] [TIMEOUT seconds] [PREFIX dir])
# One GoogleTest executable, one CTest test. Under Wine it runs through the launcher, in the Wine
# prefix PREFIX when given; LOCKS names what the test shares with others (display, clipboard,
# printer, registry) so CTest serialises them.
function(vorn_test name)
    if(VORN_FUZZ)
        return()
    endif()
    cmake_parse_arguments(ARG "" "TIMEOUT;PREFIX" "SOURCES;DEPENDS;LOCKS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest_main)
    if(VORN_WIN32)
        target_link_libraries(${name} PRIVATE vorn_test_support)
    endif()
    if(VORN_WIN32)
        # Judged by its report, not by the exit code alone (see cmake/wine-run.in).
        set(prefix_option)
        if(ARG_PREFIX)
            set(prefix_option --prefix ${ARG_PREFIX})
        endif()
        add_test(NAME ${name}
                 COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} ${prefix_option} --gtest ${name}
                         $<TARGET_FILE:${name}> --gtest_color=no)
    else()
        add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
    endif()
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
    if(ARG_LOCKS)
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK "${ARG_LOCKS}")
    endif()
endfunction()

# vorn_fuzz_target(NAME SOURCES... DEPENDS libs... CORPUS dir [SECONDS n])
# A libFuzzer target over pure logic, built only in the fuzz configuration. Its test runs the
# target for a bounded time from the seed corpus kept in the repository (CORPUS, relative to the
# calling folder); new inputs go to a folder in the build tree, findings fail the test.
function(vorn_fuzz_target name)
    if(NOT VORN_FUZZ)
        return()
    endif()
    cmake_parse_arguments(ARG "" "CORPUS;SECONDS" "SOURCES;DEPENDS" ${ARGN})
    if(NOT ARG_SECONDS)
        set(ARG_SECONDS 30)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    set(work ${CMAKE_CURRENT_BINARY_DIR}/${name}-corpus)
    file(MAKE_DIRECTORY ${work})
    add_test(NAME ${name}
             COMMAND ${name} -max_total_time=${ARG_SECONDS} -timeout=10 -rss_limit_mb=2048
                     -artifact_prefix=${CMAKE_CURRENT_BINARY_DIR}/${name}- -print_final_stats=1
                     ${work} ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_CORPUS})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_SECONDS}0)
endfunction()

# vorn_benchmark(NAME SOURCES... [DEPENDS libs...])
# A benchmark program: not a test. scripts/bench builds the Release configuration and runs each
# benchmark named in the file bench-list of the build folder, printing its figures.
function(vorn_benchmark name)
    if(NOT VORN_WIN32)
        return()
    endif()
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS})
    set_property(GLOBAL APPEND PROPERTY VORN_BENCHMARKS $<TARGET_FILE:${name}>)
endfunction()
