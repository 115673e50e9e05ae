# The splash picture "vornmonitor.sys", which the program looks for in its current directory: a
# BMP drawn by SplashPicture.cpp, which is built with the build machine's own compiler and run
# at build time.
find_program(VORN_HOST_CXX NAMES g++ c++ REQUIRED)

set(vorn_splash_folder ${CMAKE_BINARY_DIR}/res)
set(vorn_splash_generator ${vorn_splash_folder}/splash-picture)
add_custom_command(OUTPUT ${vorn_splash_generator}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${vorn_splash_folder}
    COMMAND ${VORN_HOST_CXX} -std=c++17 -O2 -o ${vorn_splash_generator}
            ${CMAKE_CURRENT_LIST_DIR}/SplashPicture.cpp
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/SplashPicture.cpp
    COMMENT "Building the splash picture generator"
    VERBATIM)
add_custom_command(OUTPUT ${vorn_splash_folder}/vornmonitor.sys
    COMMAND ${vorn_splash_generator} ${vorn_splash_folder}/vornmonitor.sys
    DEPENDS ${vorn_splash_generator}
    COMMENT "Drawing the splash picture vornmonitor.sys"
    VERBATIM)
add_custom_target(splash_picture ALL DEPENDS ${vorn_splash_folder}/vornmonitor.sys)

# Puts the splash picture beside the target's executable.
function(vorn_copy_splash_picture target)
    add_dependencies(${target} splash_picture)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_BINARY_DIR}/res/vornmonitor.sys
                $<TARGET_FILE_DIR:${target}>/vornmonitor.sys
        VERBATIM)
endfunction()
