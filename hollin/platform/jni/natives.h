// The native methods of the shell's class, which the virtual machine binds by these names.
//
// The shell calls one at a time, on the thread of its GL context: `InitializeJNIGlobalRef` first,
// `NativeInit` for each new context, then `NativeResize` before that context's first frame.
#pragma once

#include <jni.h>

extern "C" {

JNIEXPORT void JNICALL Java_com_torvane_lattix_Natives_InitializeJNIGlobalRef(JNIEnv* env, jclass);
/// Starts the game unless it is running, and has the next frame build its texture anew.
JNIEXPORT void JNICALL Java_com_torvane_lattix_Natives_NativeInit(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_com_torvane_lattix_Natives_NativeResize(JNIEnv*, jclass, jint width,
                                                                    jint height);
/// Fires the due timers, the game's tick among them, and presents the last flushed frame.
JNIEXPORT void JNICALL Java_com_torvane_lattix_Natives_NativeRender(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_com_torvane_lattix_Natives_NativePauseClet(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_com_torvane_lattix_Natives_NativeResumeClet(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_com_torvane_lattix_Natives_NativeDestroyClet(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_com_torvane_lattix_Natives_handleCletEvent(JNIEnv*, jclass, jint type,
                                                                       jint p1, jint p2);
JNIEXPORT void JNICALL Java_com_torvane_lattix_Natives_NativeIsNexusOne(JNIEnv*, jclass, jint flag);
JNIEXPORT void JNICALL Java_com_torvane_lattix_Natives_NativeNetTimeOut(JNIEnv*, jclass);
}
