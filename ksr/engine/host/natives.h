// Everything that the library exports. The shell makes one call at a time, on its render thread.
//
// Before `nativeInit` and after `nativeDestroy`, a call that needs the application is ignored.
#pragma once

#include <jni.h>

// Java binds a native by its name, such as Java_com_morvanta_ksr_KsrRenderer_nativeInit.
#define KSR_RENDERER(method) Java_com_morvanta_ksr_KsrRenderer_##method
#define KSR_RESOURCE_LOADER(method) Java_com_morvanta_ksr_KsrResourceLoader_##method
#define KSR_SAVE_MANAGER(method) Java_com_morvanta_ksr_KsrSaveManager_##method

extern "C" {

/// `analytics` and `scorer` may be null. `language` is a `Language`.
JNIEXPORT void KSR_RENDERER(nativeInit)(JNIEnv* env, jobject, jobject loader, jobject sound,
                                        jobject prefs, jobject save, jobject analytics,
                                        jobject video, jobject scorer, jobject unused,
                                        jint language);
JNIEXPORT void KSR_RENDERER(nativeResize)(JNIEnv*, jobject, jint width, jint height, jboolean noHd);
JNIEXPORT void KSR_RENDERER(nativeTick)(JNIEnv*, jobject, jlong milliseconds);
JNIEXPORT void KSR_RENDERER(nativeRender)(JNIEnv*, jobject);
/// `kind` is a `TouchKind`; the position is in surface pixels.
JNIEXPORT void KSR_RENDERER(nativeTouchAdd)(JNIEnv*, jobject, jint slot, jint kind, jfloat x,
                                            jfloat y);
JNIEXPORT void KSR_RENDERER(nativeTouchProcess)(JNIEnv*, jobject);
/// The GL context may be replaced between these two.
JNIEXPORT void KSR_RENDERER(nativePause)(JNIEnv*, jobject);
JNIEXPORT void KSR_RENDERER(nativeResume)(JNIEnv*, jobject);
JNIEXPORT void KSR_RENDERER(nativeDestroy)(JNIEnv*, jobject);
/// Both answer whether the library handled the key.
JNIEXPORT jboolean KSR_RENDERER(nativeBackPressed)(JNIEnv*, jobject);
JNIEXPORT jboolean KSR_RENDERER(nativeMenuPressed)(JNIEnv*, jobject);
JNIEXPORT void KSR_RENDERER(nativeDrawFps)(JNIEnv*, jobject, jint framesPerSecond);

// The shell's answers to earlier requests.
JNIEXPORT void KSR_RENDERER(videoBannerFinished)(JNIEnv*, jobject);
JNIEXPORT void KSR_RENDERER(nativePlaybackFinished)(JNIEnv*, jobject, jint handle);
JNIEXPORT void KSR_SAVE_MANAGER(restoreSuccess)(JNIEnv*, jobject);
JNIEXPORT void KSR_SAVE_MANAGER(restoreBroken)(JNIEnv*, jobject);

/// The microseconds of processor time that a fixed calculation takes.
JNIEXPORT jlong KSR_RENDERER(nativeCpuIndex)(JNIEnv*, jobject);
/// A direct buffer that lives until `freeDirect`, or null when there is no such memory.
JNIEXPORT jobject KSR_RENDERER(allocDirect)(JNIEnv* env, jobject, jint size);
JNIEXPORT void KSR_RENDERER(freeDirect)(JNIEnv* env, jobject, jobject buffer);
/// Gives a texture the picture in a direct buffer, 32 bits a pixel.
JNIEXPORT void KSR_RESOURCE_LOADER(imageLoaded)(JNIEnv* env, jobject, jint texture, jobject pixels,
                                                jint width, jint height);
/// A text that the shell shows itself. Null for an unknown key, or before the strings are loaded.
JNIEXPORT jstring KSR_RESOURCE_LOADER(getLocalized)(JNIEnv* env, jobject, jstring key);

}  // extern "C"
