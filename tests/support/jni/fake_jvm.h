// A Java virtual machine reduced to the JNI calls that the two libraries make, so that a whole game
// runs through its exported natives inside a test, under the sanitizers or an emulator.
//
// It is as strict as -Xcheck:jni: a stale reference, a null method, a result of the wrong type or a
// call with an exception pending aborts the process with a message.
#pragma once

#include <jni.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace support {

using JavaBytes = std::vector<uint8_t>;
using JavaStrings = std::vector<std::string>;

/// An argument or a result. `std::monostate` is null and void; strings are UTF-8.
using JavaValue =
    std::variant<std::monostate, bool, int32_t, float, std::string, JavaBytes, JavaStrings>;

struct JavaCall {
    std::string method;
    std::vector<JavaValue> arguments;

    bool flag(size_t index) const { return std::get<bool>(arguments.at(index)); }
    int32_t integer(size_t index) const { return std::get<int32_t>(arguments.at(index)); }
    float real(size_t index) const { return std::get<float>(arguments.at(index)); }
    const std::string& text(size_t index) const {
        return std::get<std::string>(arguments.at(index));
    }

    /// As the desktop shell traces it: `setIntforKey("SCORE_0_0", 5200, true)`.
    std::string toString() const;
};

using JavaBody = std::function<JavaValue(const JavaCall&)>;

struct JavaMethod {
    std::string name;
    std::string signature;
    JavaBody body;
};

/// Static and instance methods are not told apart: a shell has one object of each class.
class JavaClass {
public:
    /// Adds or replaces a method. With no body it answers void, false, 0 or null.
    JavaClass& define(const std::string& name, const std::string& signature, JavaBody body = {});
    void undefine(const std::string& name, const std::string& signature);
    JavaMethod* find(const std::string& name, const std::string& signature);

private:
    std::map<std::string, JavaMethod> m_methods;
};

struct JavaObject {
    JavaClass* type = nullptr;  ///< Of an instance, or the class that a `jclass` stands for.
    JavaValue value;            ///< Of a string or an array.
    void* directAddress = nullptr;
    int64_t directCapacity = -1;
};

/// At most one exists at a time. Once it is gone, `vm()` answers that the thread is detached.
class FakeJvm {
public:
    FakeJvm();
    ~FakeJvm();
    FakeJvm(const FakeJvm&) = delete;
    FakeJvm& operator=(const FakeJvm&) = delete;

    static FakeJvm& current();
    static JavaVM* vm();
    static JNIEnv* env();

    /// Finds or makes the class; names have slashes, as in "java/lang/String".
    JavaClass& javaClass(const std::string& name) { return m_classes[name]; }

    /// These return local references.
    jclass findClass(const std::string& name);
    jobject newObject(const std::string& className);
    jobject newValue(JavaValue value);
    jstring newString(std::string text) { return static_cast<jstring>(newValue(std::move(text))); }
    JavaValue valueOf(jobject reference);

    /// Runs a native and then frees the local references, as returning to Java does.
    template <class Native>
    auto callNative(Native&& native) {
        struct Return {
            FakeJvm& jvm;
            ~Return() { jvm.returnToJava(); }
        } onReturn{*this};
        return native(env());
    }

    /// For a method's body: the call ends with an exception pending.
    void throwException() { exceptionPending = true; }

    size_t localReferenceCount() const { return m_locals.size(); }
    size_t globalReferenceCount() const { return m_globals.size(); }

    /// Sees every call into Java before its body runs.
    std::function<void(const JavaCall&)> onCall;
    /// What `GetEnv` and `AttachCurrentThread` answer.
    jint attachResult = JNI_OK;
    bool exceptionPending = false;

    // For the function table.
    jobject addLocal(std::shared_ptr<JavaObject> object);
    jobject addGlobal(jobject reference);
    void deleteLocal(jobject reference);
    void deleteGlobal(jobject reference);
    std::shared_ptr<JavaObject> resolve(jobject reference);
    [[noreturn]] static void misuse(const std::string& what);

private:
    using References = std::map<jobject, std::shared_ptr<JavaObject>>;

    jobject add(References& references, std::shared_ptr<JavaObject> object);
    void returnToJava();

    std::map<std::string, JavaClass> m_classes;
    References m_locals;
    References m_globals;
};

}  // namespace support
