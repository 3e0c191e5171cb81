/*
 * Passes the shell's calls on to the game's life cycle, its event handling and the presenter.
 * NativeInit marks the presenter as stale and starts the game once, NativeResize prepares the
 * view, and NativeRender finishes the GL set-up on its first call, then runs the timers and draws.
 * Two flags keep apart what lives as long as the game and what lives as long as a GL context.
 */
#include "hollin/platform/jni/natives.h"

#include "hollin/platform/gl/presenter.h"
#include "hollin/platform/jni/java_vm.h"
#include "hollin/platform/jni/log.h"
#include "hollin/platform/mc/platform_size.h"
#include "hollin/platform/mc/timers.h"
#include "hollin/platform/runtime/clet.h"
#include "hollin/platform/runtime/events.h"

namespace {

bool bCletStarted = false;
bool bIsInitialized = false;  ///< The presenter is set up for the current GL context.
bool isNexusOne = false;

}  // namespace

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    NATIVE_LOG("JNI_OnLoad");
    globalJvm = vm;
    globalNativeClass = nullptr;
    return JNI_VERSION_1_2;
}

void Java_com_torvane_lattix_Natives_InitializeJNIGlobalRef(JNIEnv* env, jclass) {
    NATIVE_LOG("InitializeJNIGlobalRef");
    const LocalRef<jclass> natives(env, env->FindClass("com/torvane/lattix/Natives"));
    if (clearJavaException(env) || !natives) {
        return;
    }
    // A repeated call replaces the class, and the old global reference would otherwise keep it
    // pinned.
    if (globalNativeClass) {
        env->DeleteGlobalRef(globalNativeClass);
    }
    // The local reference ends with this function, while the bridge needs the class in later
    // calls.
    globalNativeClass = static_cast<jclass>(env->NewGlobalRef(natives.get()));
}

void Java_com_torvane_lattix_Natives_NativeInit(JNIEnv*, jclass) {
    NATIVE_LOG("NativeInit");
    // Texture names belong to a context, so a new one needs glInit again even though the game runs
    // on.
    bIsInitialized = false;
    initPlatformSize(kFrameWidth, kFrameHeight, kFrameWidth, kFrameHeight);
    if (!bCletStarted) {
        startClet();
        bCletStarted = true;
    }
}

void Java_com_torvane_lattix_Natives_NativeResize(JNIEnv*, jclass, jint width, jint height) {
    NATIVE_LOG("NativeResize(%d, %d)", width, height);
    glResize(width, height);
}

void Java_com_torvane_lattix_Natives_NativeRender(JNIEnv*, jclass) {
    NATIVE_LOG("NativeRender");
    if (!bIsInitialized) {
        glInit();
        bIsInitialized = true;
    }
    // Timers run before drawing, so a frame flushed by this tick is shown at once and not one
    // render later.
    threadCallback();
    glDrawFrame();
}

void Java_com_torvane_lattix_Natives_NativePauseClet(JNIEnv*, jclass) {
    NATIVE_LOG("NativePauseClet");
    pauseClet();
}

void Java_com_torvane_lattix_Natives_NativeResumeClet(JNIEnv*, jclass) {
    NATIVE_LOG("NativeResumeClet");
    resumeClet();
}

void Java_com_torvane_lattix_Natives_NativeDestroyClet(JNIEnv*, jclass) {
    NATIVE_LOG("NativeDestroyClet");
    // Lets the next NativeInit start the game afresh. As glDeinit drops the quad, a new
    // NativeResize is needed before a picture appears again.
    bCletStarted = false;
    destroyClet();
    glDeinit();
}

void Java_com_torvane_lattix_Natives_handleCletEvent(JNIEnv*, jclass, jint type, jint p1, jint p2) {
    // Other applications may read the log, so the key or the position stays out of it.
    NATIVE_LOG("handleCletEvent(%d)", type);
    // A click reaches the game as a press and a release of the same key; p2 is dropped.
    if (type == GX_EVENT_KEY_CLICK) {
        handleCletEvent(GX_EVENT_KEY_PRESS, p1, 0);
        handleCletEvent(GX_EVENT_KEY_RELEASE, p1, 0);
    } else {
        handleCletEvent(type, p1, p2);
    }
}

void Java_com_torvane_lattix_Natives_NativeIsNexusOne(JNIEnv*, jclass, jint flag) {
    isNexusOne = flag != 0;
    NATIVE_LOG("NativeIsNexusOne(%d)", isNexusOne);
}

void Java_com_torvane_lattix_Natives_NativeNetTimeOut(JNIEnv*, jclass) {
    NATIVE_LOG("NativeNetTimeOut");
}
