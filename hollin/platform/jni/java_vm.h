// The virtual machine and the shell's class, as the entry points hand them to the bridge.
#pragma once

#include <jni.h>

extern JavaVM* globalJvm;
extern jclass globalNativeClass;  ///< A global reference.

/// Attaches the calling thread, which is harmless when it is attached. Null when that fails.
JNIEnv* getJNIEnv();

/// Clears a pending Java exception, and says whether there was one.
bool clearJavaException(JNIEnv* env);

/// Deletes a local reference at the end of a scope. One tick can make hundreds of them.
template <class Reference>
class LocalRef {
public:
    LocalRef(JNIEnv* env, jobject object) : m_env(env), m_object(static_cast<Reference>(object)) {}
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    ~LocalRef() {
        if (m_object) {
            m_env->DeleteLocalRef(m_object);
        }
    }

    Reference get() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    JNIEnv* m_env = nullptr;
    Reference m_object = nullptr;
};
