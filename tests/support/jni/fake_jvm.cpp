/*
 * Models a Java machine as classes holding methods, plus two maps from references to shared
 * objects, one local and one global. The static entry points find the live machine through one
 * process-wide pointer, while the `JavaVM` they hand out is static and outlives each machine.
 * Objects enter through `add`, which issues a fresh reference, and leave when that reference is
 * deleted or, for local ones, when a native returns. A reference found in neither map ends the
 * process through `misuse`.
 */
#include "tests/support/jni/fake_jvm.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace support {
namespace {

// Set by the constructor and cleared by the destructor. While it is null, `attach` answers
// JNI_EDETACHED and `current` aborts.
FakeJvm* g_current = nullptr;
/// Never reset, so that a reference kept from an earlier machine is recognised as stale.
uintptr_t g_lastReference = 0;

// Serves both `GetEnv` and `AttachCurrentThread`. The environment is written on failure too, as
// null, so a caller never keeps an old pointer.
jint attach(JavaVM*, void** environment) {
    const jint result = g_current != nullptr ? g_current->attachResult : JNI_EDETACHED;
    *environment = result == JNI_OK ? FakeJvm::env() : nullptr;
    return result;
}

JNIInvokeInterface_ makeInvokeTable() {
    JNIInvokeInterface_ table{};
    table.GetEnv = [](JavaVM* vm, void** environment, jint) { return attach(vm, environment); };
    table.AttachCurrentThread = [](JavaVM* vm, void** environment, void*) {
        return attach(vm, environment);
    };
    return table;
}

struct ValuePrinter {
    std::ostream& out;

    void operator()(std::monostate) const { out << "null"; }
    void operator()(bool value) const { out << (value ? "true" : "false"); }
    void operator()(int32_t value) const { out << value; }
    void operator()(float value) const { out << value; }
    void operator()(const std::string& value) const { out << '"' << value << '"'; }
    void operator()(const JavaBytes& value) const { out << "byte[" << value.size() << ']'; }
    void operator()(const JavaStrings& values) const {
        out << '[';
        for (size_t i = 0; i < values.size(); ++i) {
            out << (i > 0 ? ", " : "");
            (*this)(values[i]);
        }
        out << ']';
    }
};

}  // namespace

std::string JavaCall::toString() const {
    std::ostringstream out;
    out << method << '(';
    for (size_t i = 0; i < arguments.size(); ++i) {
        out << (i > 0 ? ", " : "");
        std::visit(ValuePrinter{out}, arguments[i]);
    }
    out << ')';
    return out.str();
}

JavaClass& JavaClass::define(const std::string& name, const std::string& signature, JavaBody body) {
    // Assigning to an existing key keeps the map node in place, so a `jmethodID` already handed
    // out stays valid and runs the new body. `undefine` destroys the node, and an ID obtained
    // before it must not be used again.
    m_methods[name + signature] = {name, signature, std::move(body)};
    return *this;
}

void JavaClass::undefine(const std::string& name, const std::string& signature) {
    m_methods.erase(name + signature);
}

JavaMethod* JavaClass::find(const std::string& name, const std::string& signature) {
    const auto found = m_methods.find(name + signature);
    return found != m_methods.end() ? &found->second : nullptr;
}

FakeJvm::FakeJvm() {
    if (g_current != nullptr) {
        misuse("a second virtual machine was started");
    }
    g_current = this;
    javaClass("java/lang/String");
}

FakeJvm::~FakeJvm() {
    g_current = nullptr;
}

FakeJvm& FakeJvm::current() {
    if (g_current == nullptr) {
        misuse("an environment was used after its virtual machine ended");
    }
    return *g_current;
}

JavaVM* FakeJvm::vm() {
    static const JNIInvokeInterface_ table = makeInvokeTable();
    static JavaVM machine{&table};
    return &machine;
}

jclass FakeJvm::findClass(const std::string& name) {
    // Checked first because `javaClass` would create the missing class instead of failing.
    if (m_classes.count(name) == 0) {
        throwException();
        return nullptr;
    }
    // A class is represented by an object whose `type` is that class, exactly like an instance, so
    // method lookup reads the same field for both.
    return static_cast<jclass>(newObject(name));
}

jobject FakeJvm::newObject(const std::string& className) {
    auto object = std::make_shared<JavaObject>();
    object->type = &javaClass(className);
    return addLocal(object);
}

jobject FakeJvm::newValue(JavaValue value) {
    if (std::holds_alternative<std::monostate>(value)) {
        return nullptr;
    }
    auto object = std::make_shared<JavaObject>();
    object->value = std::move(value);
    return addLocal(object);
}

JavaValue FakeJvm::valueOf(jobject reference) {
    return reference != nullptr ? resolve(reference)->value : JavaValue{};
}

jobject FakeJvm::addLocal(std::shared_ptr<JavaObject> object) {
    return add(m_locals, std::move(object));
}

jobject FakeJvm::addGlobal(jobject reference) {
    // The global reference shares the object with the one passed in, and so keeps it alive after
    // the local references are cleared.
    return reference != nullptr ? add(m_globals, resolve(reference)) : nullptr;
}

void FakeJvm::deleteLocal(jobject reference) {
    if (reference != nullptr && m_locals.erase(reference) == 0) {
        misuse("DeleteLocalRef of what is no local reference");
    }
}

void FakeJvm::deleteGlobal(jobject reference) {
    if (reference != nullptr && m_globals.erase(reference) == 0) {
        misuse("DeleteGlobalRef of what is no global reference");
    }
}

std::shared_ptr<JavaObject> FakeJvm::resolve(jobject reference) {
    for (const References* references : {&m_locals, &m_globals}) {
        const auto found = references->find(reference);
        if (found != references->end()) {
            return found->second;
        }
    }
    misuse(reference == nullptr ? "a null reference was used" : "a stale reference was used");
}

void FakeJvm::misuse(const std::string& what) {
    std::fprintf(stderr, "JNI misuse: %s\n", what.c_str());
    std::abort();
}

jobject FakeJvm::add(References& references, std::shared_ptr<JavaObject> object) {
    // Counting up in pointer-sized steps gives 8, 16, 24 on a 64-bit build: never null, and never
    // the same value twice.
    g_lastReference += sizeof(void*);
    const auto reference = reinterpret_cast<jobject>(g_lastReference);
    references[reference] = std::move(object);
    return reference;
}

void FakeJvm::returnToJava() {
    // Runs from a destructor in `callNative`, after the native's result is computed. A local
    // reference that the native returns is therefore already stale when the test receives it.
    if (exceptionPending) {
        misuse("a native returned with an exception pending");
    }
    m_locals.clear();
}

}  // namespace support
