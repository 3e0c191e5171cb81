# Cross-builds for 32-bit ARM with hardware floating point (armhf), as the handsets run, with
# Debian's cross compiler. The libraries it links against are the armhf packages that
# cmake/armhf_sysroot.sh unpacks into GAMES_ARM_SYSROOT. The programs it builds run under
# qemu-user, which is also how the tests are run.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)
# The compiler's note that GCC 7 passes some arguments otherwise concerns only code that an older
# compiler built, and there is none here.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)

set(GAMES_ARM_SYSROOT "" CACHE PATH "The folder into which cmake/armhf_sysroot.sh unpacked")
# The checks that CMake compiles on its own see the same folder.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES GAMES_ARM_SYSROOT)
if(NOT IS_DIRECTORY "${GAMES_ARM_SYSROOT}/usr/include")
    message(FATAL_ERROR "GAMES_ARM_SYSROOT (\"${GAMES_ARM_SYSROOT}\") holds no armhf packages: "
                        "run cmake/armhf_sysroot.sh FOLDER first and pass that folder, or let "
                        "./check arm do both")
endif()

# Headers, libraries and packages come from the unpacked folder alone; programs from the host.
# The compiler's own C library is linked against, and is older than the unpacked one.
set(CMAKE_FIND_ROOT_PATH "${GAMES_ARM_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Headers that differ by processor, such as libjpeg's jconfig.h, stand in a folder of their own.
foreach(language C CXX)
    set(CMAKE_${language}_STANDARD_INCLUDE_DIRECTORIES
        "${GAMES_ARM_SYSROOT}/usr/include/arm-linux-gnueabihf")
endforeach()

set(arm_library_folders
    "${GAMES_ARM_SYSROOT}/usr/lib/arm-linux-gnueabihf" "${GAMES_ARM_SYSROOT}/lib/arm-linux-gnueabihf")
# The linker follows a library's own dependencies, such as libpng's on zlib, into the folder. The
# flag is quoted for the shell, as the folder's path may hold a blank.
list(JOIN arm_library_folders ":" arm_library_path)
foreach(kind EXE SHARED MODULE)
    set(CMAKE_${kind}_LINKER_FLAGS_INIT "\"-Wl,-rpath-link,${arm_library_path}\"")
endforeach()

# The programs run on the unpacked C library rather than the cross compiler's own, because only
# the former comes with its character set converters, which the tests use.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -L "${GAMES_ARM_SYSROOT}")
