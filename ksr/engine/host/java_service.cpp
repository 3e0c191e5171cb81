/*
 * Carries calls from C++ to Java objects. A JavaService keeps a global reference and makes a
 * JavaCall for each request, which looks up the method, converts the arguments, invokes it and
 * converts the answer. Any failure on the way is remembered in the JavaCall, and its exception is
 * cleared, so the caller gets a default value. setJavaVM has to come first, because getEnv finds
 * the environment through the VM.
 */
#include "ksr/engine/host/java_service.h"

#include <algorithm>
#include <string>
#include <utility>

#include "ksr/engine/foundation/containers/ns_array.h"
#include "ksr/engine/foundation/strings/ns_string.h"

namespace {

JavaVM* jVM = nullptr;
// Every service that was ever attached, once each, so that detachAll can reach them.
std::vector<JavaService*> attachedServices;

}  // namespace

void setJavaVM(JavaVM* vm) {
    jVM = vm;
}

JNIEnv* getEnv() {
    void* env = nullptr;
    if (jVM == nullptr || jVM->GetEnv(&env, JNI_VERSION_1_4) != JNI_OK) {
        return nullptr;
    }
    return static_cast<JNIEnv*>(env);
}

jstring Cpp2JavaHelper::convertString(JNIEnv* env, NSString* text) {
    const int length = text != nullptr ? text->length() : 0;
    std::vector<jchar> units(length + 1);  // Never empty: NewString wants a buffer.
    for (int i = 0; i < length; ++i) {
        units[i] = static_cast<jchar>(text->characterAtIndex(i));
    }
    return env->NewString(units.data(), length);
}

jobjectArray Cpp2JavaHelper::convertStringArray(JNIEnv* env, NSArray* texts) {
    const int count = texts != nullptr ? texts->count() : 0;
    jclass stringClass = env->FindClass("java/lang/String");
    if (stringClass == nullptr) {
        return nullptr;
    }
    jobjectArray array = nullptr;
    // The empty string fills the new array, so each slot is valid before its own text arrives.
    if (jstring empty = convertString(env, nullptr)) {
        array = env->NewObjectArray(count, stringClass, empty);
        env->DeleteLocalRef(empty);
    }
    env->DeleteLocalRef(stringClass);

    for (int i = 0; array != nullptr && i < count; ++i) {
        if (jstring element = convertString(env, texts->at<NSString>(i))) {
            env->SetObjectArrayElement(array, i, element);
            // The array keeps the element alive. Dropping the local reference on each pass stops a
            // long list from filling the local reference table.
            env->DeleteLocalRef(element);
        } else {
            // Setting the array to null ends the loop and makes the result null, so no half-filled
            // array gets out.
            env->DeleteLocalRef(std::exchange(array, nullptr));
        }
    }
    return array;
}

// Without an object or environment, m_failed keeps its initial true, and invoke returns before it
// touches m_env.
JavaCall::JavaCall(jobject object, const char* name, const char* signature)
    : m_env(object != nullptr ? getEnv() : nullptr), m_object(object) {
    if (m_env == nullptr) {
        return;
    }
    const auto objectClass = static_cast<jclass>(own(m_env->GetObjectClass(object)));
    m_method = m_env->GetMethodID(objectClass, name, signature);
    m_failed = m_method == nullptr;
    // A missing method leaves a Java exception pending, which must be cleared before further JNI
    // calls.
    noteException();
}

JavaCall::~JavaCall() {
    for (jobject reference : m_references) {
        m_env->DeleteLocalRef(reference);
    }
}

// The characters are copied out, so the text outlives the Java string. A null answer gives an
// empty string.
NSString* JavaCall::takeString(jobject answer) {
    std::u32string text;
    if (const auto string = static_cast<jstring>(own(answer))) {
        if (const jchar* units = m_env->GetStringChars(string, nullptr)) {
            text.assign(units, units + m_env->GetStringLength(string));
            m_env->ReleaseStringChars(string, units);
        }
        noteException();
    }
    return NSS(text);
}

// A null array means no answer, while an array of length 0 gives an empty vector.
std::optional<std::vector<uint8_t>> JavaCall::takeBytes(jobject answer) {
    const auto array = static_cast<jbyteArray>(own(answer));
    if (array == nullptr) {
        return std::nullopt;
    }
    const jsize length = m_env->GetArrayLength(array);
    std::vector<uint8_t> bytes(length);
    if (length > 0) {
        m_env->GetByteArrayRegion(array, 0, length, reinterpret_cast<jbyte*>(bytes.data()));
    }
    if (noteException()) {
        return std::nullopt;
    }
    return bytes;
}

// Once one step has failed, the remaining arguments are not converted; invoke then skips the call.
jobject JavaCall::toJava(NSString* text) {
    if (m_failed) {
        return nullptr;
    }
    jobject string = own(Cpp2JavaHelper::convertString(m_env, text));
    noteException();
    return string;
}

jobject JavaCall::toJava(NSArray* texts) {
    if (m_failed) {
        return nullptr;
    }
    jobject array = own(Cpp2JavaHelper::convertStringArray(m_env, texts));
    noteException();
    return array;
}

// Records a local reference for the destructor to delete, and passes null through unrecorded.
jobject JavaCall::own(jobject reference) {
    if (reference != nullptr) {
        m_references.push_back(reference);
    }
    return reference;
}

// A failure sticks: later successful steps do not reset m_failed.
bool JavaCall::noteException() {
    if (m_env->ExceptionCheck()) {
        m_env->ExceptionClear();
        m_failed = true;
    }
    return m_failed;
}

// Releases the object held before, then registers the service unless an earlier attach already
// did.
void JavaService::attach(jobject globalReference) {
    detach();
    m_object = globalReference;
    if (std::count(attachedServices.begin(), attachedServices.end(), this) == 0) {
        attachedServices.push_back(this);
    }
}

// The services stay registered, so each can be attached again.
void JavaService::detachAll() {
    for (JavaService* service : attachedServices) {
        service->detach();
    }
}

void JavaService::detach() {
    // The member is emptied first, so a second detach finds nothing to delete.
    if (jobject object = std::exchange(m_object, nullptr)) {
        if (JNIEnv* env = getEnv()) {
            env->DeleteGlobalRef(object);
        }
    }
}

int JavaService::askInt(const char* name, const char* signature, NSString* argument) const {
    return JavaCall(m_object, name, signature).invoke(&JNIEnv::CallIntMethod, argument);
}

float JavaService::askFloat(const char* name, const char* signature, NSString* argument) const {
    return JavaCall(m_object, name, signature).invoke(&JNIEnv::CallFloatMethod, argument);
}

NSString* JavaService::askString(const char* name, const char* signature,
                                 NSString* argument) const {
    // The call is a named object because its destructor deletes the local reference that
    // takeString still has to read.
    JavaCall call(m_object, name, signature);
    return call.takeString(call.invoke(&JNIEnv::CallObjectMethod, argument));
}

std::optional<std::vector<uint8_t>> JavaService::askBytes(const char* name, const char* signature,
                                                          NSString* argument) const {
    JavaCall call(m_object, name, signature);
    return call.takeBytes(call.invoke(&JNIEnv::CallObjectMethod, argument));
}
