# Options that every target is compiled with.

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# Fused multiply-add would make the physics differ from one processor to the next.
add_compile_options(-Wall -Wextra -ffp-contract=off)
include_directories("${PROJECT_SOURCE_DIR}")

option(GAMES_WARNINGS_AS_ERRORS "Fail the build on a compiler warning" OFF)
set(CMAKE_COMPILE_WARNING_AS_ERROR ${GAMES_WARNINGS_AS_ERRORS})

if(GAMES_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -O1 -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

# Coverage for libFuzzer everywhere; only the targets in tests/fuzz link its driver.
option(GAMES_FUZZ "Instrument for libFuzzer and build its targets (clang, with GAMES_SANITIZE)" OFF)
if(GAMES_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()
