// The natives of shell.Host that steer the stand-in platform.

#include <jni.h>

#include <cstdio>

#include "desktop/standin/standin.h"

extern "C" {

/// As on a handset, what a library prints goes nowhere. The JVM keeps the real standard output.
JNIEXPORT jint JNI_OnLoad(JavaVM*, void*) {
    if (FILE* nowhere = std::fopen("/dev/null", "we")) {
        stdout = nowhere;
    }
    return JNI_VERSION_1_2;
}

JNIEXPORT void Java_shell_Host_simulateTime(JNIEnv*, jclass, jint seed) {
    standin::simulate(static_cast<uint32_t>(seed));
}

JNIEXPORT void Java_shell_Host_advanceTime(JNIEnv*, jclass, jint milliseconds) {
    standin::advance(int64_t{milliseconds} * 1000);
}

JNIEXPORT jlong Java_shell_Host_elapsedMilliseconds(JNIEnv*, jclass) {
    return standin::elapsedMicroseconds() / 1000;
}

JNIEXPORT void Java_shell_Host_showLog(JNIEnv*, jclass) {
    standin::setLogSink([](const std::string& tag, const std::string& text) {
        const bool endsLine = !text.empty() && text.back() == '\n';
        std::fprintf(stderr, "%s %s%s", tag.c_str(), text.c_str(), endsLine ? "" : "\n");
    });
}

}  // extern "C"
