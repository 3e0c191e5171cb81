find_package(GTest REQUIRED)
include(GoogleTest)

# add_unit_tests(<name> SOURCES <file>... [LIBRARIES <target>...] [REAL_GL])
#
# One test program. It runs on the do-nothing OpenGL ES unless it asks for the real one, and is
# then left out of the builds that have no desktop.
function(add_unit_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg REAL_GL "" "SOURCES;LIBRARIES")
    if(arg_REAL_GL AND NOT GAMES_DESKTOP)
        return()
    endif()
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} test_support GTest::gmock_main)
    if(arg_REAL_GL)
        target_link_libraries(${name} PRIVATE desktop_surface)
    else()
        target_link_libraries(${name} PRIVATE null_gl)
    endif()
    if(GAMES_DESKTOP)
        # Test code is compiled far longer than it runs.
        target_compile_options(${name} PRIVATE -O1)
    endif()
    gtest_discover_tests(${name} TEST_PREFIX "${name}." DISCOVERY_MODE PRE_TEST
                         DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
