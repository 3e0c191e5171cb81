// Calls from the library to the shell's service objects.
#pragma once

#include <jni.h>

#include <cstdint>
#include <optional>
#include <tuple>
#include <type_traits>
#include <vector>

class NSArray;
class NSString;

void setJavaVM(JavaVM* vm);

/// Null on a thread that the VM does not know: the library never attaches one.
JNIEnv* getEnv();

/// What is returned is a local reference, or null when Java is out of memory.
class Cpp2JavaHelper {
public:
    /// Keeps the low 16 bits of each character. A null string is empty.
    static jstring convertString(JNIEnv* env, NSString* text);
    static jobjectArray convertStringArray(JNIEnv* env, NSArray* texts);
};

/// One call of a Java method. It owns the local references that the call needs, and leaves no
/// exception pending.
class JavaCall {
public:
    JavaCall(jobject object, const char* name, const char* signature);
    JavaCall(const JavaCall&) = delete;
    JavaCall& operator=(const JavaCall&) = delete;
    ~JavaCall();

    /// Answers zero, false or null when the method cannot be reached, or throws.
    template <class Result, class... Arguments>
    Result invoke(Result (JNIEnv::*jniCall)(jobject, jmethodID, ...), Arguments... arguments) {
        // The braces convert the arguments in order.
        const std::tuple converted{m_object, m_method, toJava(arguments)...};
        if (m_failed) {
            return Result();
        }
        const auto send = [&](auto... values) { return (m_env->*jniCall)(values...); };
        if constexpr (std::is_void_v<Result>) {
            std::apply(send, converted);
            noteException();
        } else {
            const Result result = std::apply(send, converted);
            return noteException() ? Result() : result;
        }
    }

    // Each of these takes over the object that `invoke` answered.
    NSString* takeString(jobject answer);
    std::optional<std::vector<uint8_t>> takeBytes(jobject answer);

private:
    static jint toJava(int value) { return value; }
    static jfloat toJava(float value) { return value; }
    static jboolean toJava(bool value) { return value ? JNI_TRUE : JNI_FALSE; }
    jobject toJava(NSString* text);
    jobject toJava(NSArray* texts);

    jobject own(jobject reference);
    /// Clears a pending exception, and answers whether the call has failed.
    bool noteException();

    JNIEnv* m_env = nullptr;
    jobject m_object = nullptr;
    jmethodID m_method = nullptr;
    bool m_failed = true;
    std::vector<jobject> m_references;
};

/// Holds one service object. While it holds none, calls do nothing and answer their default.
class JavaService {
public:
    /// Takes over a global reference, which may be null.
    void attach(jobject globalReference);
    /// Lets go of the objects of all services.
    static void detachAll();

    template <class... Arguments>
    void call(const char* name, const char* signature, Arguments... arguments) const {
        JavaCall(m_object, name, signature).invoke(&JNIEnv::CallVoidMethod, arguments...);
    }

    template <class... Arguments>
    bool askBool(const char* name, const char* signature, Arguments... arguments) const {
        return JavaCall(m_object, name, signature).invoke(&JNIEnv::CallBooleanMethod, arguments...);
    }

    int askInt(const char* name, const char* signature, NSString* argument) const;
    float askFloat(const char* name, const char* signature, NSString* argument) const;
    /// Autoreleased, and never null.
    NSString* askString(const char* name, const char* signature, NSString* argument) const;
    std::optional<std::vector<uint8_t>> askBytes(const char* name, const char* signature,
                                                 NSString* argument) const;

private:
    void detach();

    jobject m_object = nullptr;
};
