# add_game_library(<name> LAYERS <static library>...)
#
# Links whole layers into a shared library that exports its JNI functions and nothing else.
function(add_game_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" LAYERS)
    set(exports "${PROJECT_SOURCE_DIR}/cmake/jni_exports.map")
    list(TRANSFORM arg_LAYERS REPLACE ".+" "$<TARGET_OBJECTS:\\0>" OUTPUT_VARIABLE objects)
    add_library(${name} SHARED ${objects})
    target_link_libraries(${name} PRIVATE ${arg_LAYERS} gles)
    target_link_options(${name} PRIVATE "LINKER:--version-script=${exports}" LINKER:--as-needed)
    # A missing symbol fails the link, not the load. A sanitizer's come from the loading program.
    if(NOT GAMES_SANITIZE)
        target_link_options(${name} PRIVATE LINKER:-z,defs)
    endif()
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX LINK_DEPENDS "${exports}"
                          LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")
    if(ANDROID)
        target_link_libraries(${name} PRIVATE log)
    elseif(NOT GAMES_LIBRARIES_ONLY)
        target_link_libraries(${name} PRIVATE standin)
    endif()
endfunction()

# add_layer(<name>): a static library to which each of its folders adds its own sources.
function(add_layer name)
    set(anchor "${PROJECT_BINARY_DIR}/generated/empty_layer.cpp")
    file(CONFIGURE OUTPUT "${anchor}" CONTENT "")
    add_library(${name} STATIC "${anchor}")
endfunction()
