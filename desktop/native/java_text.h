/*
 * Copies a Java string into a std::string as modified UTF-8 and releases the JVM's characters.
 */
#pragma once

#include <jni.h>

#include <string>

namespace desktop {

inline std::string fromJava(JNIEnv* env, jstring text) {
    const char* characters = env->GetStringUTFChars(text, nullptr);
    std::string copy = characters;
    env->ReleaseStringUTFChars(text, characters);
    return copy;
}

}  // namespace desktop
