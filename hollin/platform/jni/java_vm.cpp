/*
 * Holds the virtual machine and class that the entry points set, and gives each caller an
 * environment for its own thread, since a JNIEnv is valid just on the thread it belongs to.
 */
#include "hollin/platform/jni/java_vm.h"

#include "hollin/platform/jni/log.h"

JavaVM* globalJvm = nullptr;
jclass globalNativeClass = nullptr;

namespace {

// Android's jni.h declares the first parameter as JNIEnv**, the desktop JDK's as void**, hence the
// two forms.
jint attach(JNIEnv** env) {
#ifdef __ANDROID__
    return globalJvm->AttachCurrentThread(env, nullptr);
#else
    return globalJvm->AttachCurrentThread(reinterpret_cast<void**>(env), nullptr);
#endif
}

}  // namespace

JNIEnv* getJNIEnv() {
    if (!globalJvm) {
        NATIVE_LOG("globalJvm is null \n");
        return nullptr;
    }
    JNIEnv* env = nullptr;
    jint result = attach(&env);
    if (result == JNI_EDETACHED) {
        result = attach(&env);
        if (result != JNI_OK) {
            NATIVE_LOG(
                "AttachCurrentThread(void** penv, void* args) was not successful. This may be due "
                "to the thread being attached already to another JVM instance\n");
        }
    }
    return result == JNI_OK ? env : nullptr;
}

bool clearJavaException(JNIEnv* env) {
    if (!env->ExceptionCheck()) {
        return false;
    }
    env->ExceptionClear();
    return true;
}
