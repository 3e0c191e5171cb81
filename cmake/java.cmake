# add_java_classes(<name> [<earlier name>])
#
# Compiles every Java file below the current folder into classes/<name> of the build folder.
function(add_java_classes name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.java")
    set(classes "${PROJECT_BINARY_DIR}/classes")
    list(TRANSFORM ARGN REPLACE ".+" "${classes}/\\0.stamp" OUTPUT_VARIABLE earlier_stamps)
    add_custom_command(
        OUTPUT "${classes}/${name}.stamp"
        COMMAND "${CMAKE_COMMAND}" -E rm -rf "${classes}/${name}"
        COMMAND "${GAMES_JDK}/bin/javac" -encoding UTF-8 -Xlint:all,-path -Werror
                -cp "${classes}/${ARGN}" -d "${classes}/${name}" ${sources}
        COMMAND "${CMAKE_COMMAND}" -E touch "${classes}/${name}.stamp"
        DEPENDS ${sources} ${earlier_stamps} ${ARGN}
        COMMENT "Compiling Java classes: ${name}"
        VERBATIM)
    add_custom_target(${name} ALL DEPENDS "${classes}/${name}.stamp")
endfunction()
