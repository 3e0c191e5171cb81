# What the two libraries need. The desktop, the samples and the tests find their own.

find_package(ZLIB REQUIRED)
find_package(JPEG REQUIRED)

find_path(TINYXML_INCLUDE_DIR tinyxml.h REQUIRED)
find_library(TINYXML_LIBRARY tinyxml REQUIRED)
add_library(TinyXML INTERFACE)
target_include_directories(TinyXML SYSTEM INTERFACE "${TINYXML_INCLUDE_DIR}")
target_link_libraries(TinyXML INTERFACE "${TINYXML_LIBRARY}")

# The layers see only the headers of OpenGL ES, so that a test can link a do-nothing one.
find_path(GLES_INCLUDE_DIR GLES/gl.h REQUIRED)
find_library(GLES_LIBRARY GLESv1_CM REQUIRED)
add_library(gles_headers INTERFACE)
target_include_directories(gles_headers SYSTEM INTERFACE "${GLES_INCLUDE_DIR}")
add_library(gles INTERFACE)
target_link_libraries(gles INTERFACE gles_headers "${GLES_LIBRARY}")

add_library(jni_headers INTERFACE)
if(NOT ANDROID)
    file(GLOB installed_jdks "/usr/lib/jvm/java-17-openjdk-*")
    find_path(GAMES_JDK include/jni.h HINTS ${installed_jdks} ENV JAVA_HOME
              NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED DOC "The home folder of OpenJDK 17")
    target_include_directories(jni_headers SYSTEM INTERFACE
                               "${GAMES_JDK}/include" "${GAMES_JDK}/include/linux")
endif()

# <android/log.h>: the system's own on a handset, our declaration of it anywhere else.
add_library(android_log_headers INTERFACE)
if(NOT ANDROID)
    target_include_directories(android_log_headers INTERFACE
                               "${PROJECT_SOURCE_DIR}/desktop/standin/include")
endif()
