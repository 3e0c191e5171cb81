// The native half of ProbeShell: a red square of 10 pixels on blue.

#include <GLES/gl.h>
#include <android/log.h>
#include <jni.h>

#include <cstdlib>
#include <ctime>

extern "C" JNIEXPORT void Java_ProbeShell_nativeStart(JNIEnv* env, jobject shell) {
    __android_log_print(ANDROID_LOG_INFO, "probe", "start number %d", 1);
    // The signature "(II)V" must match the two jint arguments. The cast can turn a large random
    // number negative: 3499211612 arrives as -795755684.
    env->CallVoidMethod(shell, env->GetMethodID(env->GetObjectClass(shell), "started", "(II)V"),
                        static_cast<jint>(time(nullptr) % 60), static_cast<jint>(arc4random()));
}

extern "C" JNIEXPORT void Java_ProbeShell_nativeDraw(JNIEnv*, jobject, jint left, jint top) {
    constexpr int kSide = 10;
    // glClear respects the scissor, so one left on by the previous draw would confine the blue to
    // the old square.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    // OpenGL counts rows upwards from the bottom, so the square's lower edge lies ten below `top`.
    glScissor(left, top - kSide, kSide, kSide);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}
