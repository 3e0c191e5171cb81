// The JNIEnv of the fake virtual machine. A function that is missing here is null in the table.

#include <algorithm>
#include <cstdarg>
#include <cstring>

#include "tests/support/jni/fake_jvm.h"

namespace support {
namespace {

/// The machine, for every call that JNI forbids while an exception is pending.
FakeJvm& jvm() {
    // Functions that JNI allows during a pending exception, such as the deletes and the exception
    // calls, use `FakeJvm::current()` directly instead.
    FakeJvm& machine = FakeJvm::current();
    if (machine.exceptionPending) {
        FakeJvm::misuse("a call was made with an exception pending");
    }
    return machine;
}

template <class T>
T& contentOf(jobject reference) {
    // The result points into the object itself, which the reference maps keep alive. It must not
    // be used after the last reference to that object is deleted.
    T* content = std::get_if<T>(&jvm().resolve(reference)->value);
    if (content == nullptr) {
        FakeJvm::misuse("an object of the wrong type was passed");
    }
    return *content;
}

/// Each 16-bit unit is encoded by itself, as in JNI's own UTF-8.
std::string encodeUtf8(const jchar* units, jsize count) {
    std::string text;
    const auto put = [&text](int byte) { text.push_back(static_cast<char>(byte)); };
    std::for_each(units, units + count, [&put](jchar unit) {
        if (unit < 0x80) {
            put(unit);
            return;
        }
        // For example, 0xE9 becomes C3 A9, and 0x20AC becomes E2 82 AC. A surrogate pair becomes
        // two three-byte groups, six bytes in all.
        if (unit < 0x800) {
            put(0xC0 | unit >> 6);
        } else {
            put(0xE0 | unit >> 12);
            put(0x80 | (unit >> 6 & 0x3F));
        }
        put(0x80 | (unit & 0x3F));
    });
    return text;
}

std::vector<jchar> decodeUtf8(const std::string& text) {
    std::vector<jchar> units;
    for (const char character : text) {
        const auto byte = static_cast<uint8_t>(character);
        // A continuation byte shifts six more bits into the unit begun by its lead byte: C3 leaves
        // 3, then A9 makes 3 << 6 | 0x29 = 0xE9. One at the very start has no unit to extend and
        // becomes a unit itself.
        if ((byte & 0xC0) == 0x80 && !units.empty()) {
            units.back() = static_cast<jchar>(units.back() << 6 | (byte & 0x3F));
        } else {
            units.push_back(byte < 0x80 ? byte : byte & (byte < 0xE0 ? 0x1F : 0x0F));
        }
    }
    return units;
}

/// An exact-size copy, so that the sanitizers see an overrun or a forgotten release.
template <class Element, class Range>
Element* lend(const Range& range, size_t size, jboolean* isCopy) {
    if (isCopy != nullptr) {
        *isCopy = JNI_TRUE;
    }
    // The elements start at zero, so a size one larger than the range leaves a terminator at the
    // end. The size must not be smaller than the range. The matching release function frees the
    // copy with `delete[]`.
    auto* copy = new Element[size]();
    std::copy(range.begin(), range.end(), copy);
    return copy;
}

// Reads one argument and moves `position` past its type. In "([BI)V", position 1 holds '[', the
// brackets are skipped to 'B', and the next call starts at 3 with 'I'. A class name is skipped
// through its ';'.
JavaValue takeArgument(const std::string& signature, size_t& position, va_list& arguments) {
    // Taken before the brackets are skipped, so that an array is read as a reference and not as
    // its element type.
    const char type = signature[position];
    position = signature.find_first_not_of('[', position);
    position = (signature[position] == 'L' ? signature.find(';', position) : position) + 1;
    switch (type) {
        // Variadic calls promote small integers to int and float to double, so the values have to
        // be read as those types.
        case 'Z':
            return va_arg(arguments, int) != 0;
        case 'I':
            return int32_t{va_arg(arguments, int)};
        case 'F':
            return static_cast<float>(va_arg(arguments, double));
        case 'L':
        case '[':
            // A null reference becomes a null value, and so does an object that carries neither a
            // string nor an array.
            return jvm().valueOf(va_arg(arguments, jobject));
        default:
            FakeJvm::misuse("the fake machine lacks an argument type of " + signature);
    }
}

JavaValue invoke(jobject target, jmethodID id, va_list passed, const char* resultTypes) {
    // Called only for its check: a null or stale target aborts here. Whether the method belongs to
    // the target's class is not examined.
    jvm().resolve(target);
    if (id == nullptr) {
        FakeJvm::misuse("a null method was called");
    }
    // Copied so that a body may redefine or undefine its own method without destroying the
    // function that is running.
    const JavaMethod method = *reinterpret_cast<JavaMethod*>(id);
    const size_t argumentsEnd = method.signature.find(')');
    // The result type follows the ')'. `resultTypes` lists the accepted letters, so "L[" takes
    // both objects and arrays.
    if (std::strchr(resultTypes, method.signature[argumentsEnd + 1]) == nullptr) {
        FakeJvm::misuse(method.name + " was called for the wrong type of result");
    }

    JavaCall call{method.name, {}};
    // The copy is a true `va_list` object that `takeArgument` can advance by reference. On
    // platforms where `va_list` is an array type, the parameter `passed` is only a pointer and
    // would not bind.
    va_list arguments;
    va_copy(arguments, passed);
    // Starts behind the '('. For "()V" the end is also 1, so no argument is read.
    for (size_t position = 1; position < argumentsEnd;) {
        call.arguments.push_back(takeArgument(method.signature, position, arguments));
    }
    va_end(arguments);

    if (jvm().onCall) {
        jvm().onCall(call);
    }
    return method.body ? method.body(call) : JavaValue{};
}

template <class T>
T resultAs(const JavaValue& value) {
    // A null result becomes false or zero. A body that returns another type than its signature
    // promises makes `std::get` throw.
    return std::holds_alternative<std::monostate>(value) ? T{} : std::get<T>(value);
}

template <class Target>
struct Calls {
    static void forVoid(JNIEnv*, Target target, jmethodID id, va_list arguments) {
        invoke(target, id, arguments, "V");
    }
    static jboolean forBoolean(JNIEnv*, Target target, jmethodID id, va_list arguments) {
        return resultAs<bool>(invoke(target, id, arguments, "Z"));
    }
    static jint forInt(JNIEnv*, Target target, jmethodID id, va_list arguments) {
        return resultAs<int32_t>(invoke(target, id, arguments, "I"));
    }
    static jfloat forFloat(JNIEnv*, Target target, jmethodID id, va_list arguments) {
        return resultAs<float>(invoke(target, id, arguments, "F"));
    }
    static jobject forObject(JNIEnv*, Target target, jmethodID id, va_list arguments) {
        // The body may have thrown, which is legitimate, so the result is wrapped without the
        // check for a pending exception.
        return FakeJvm::current().newValue(invoke(target, id, arguments, "L["));
    }
};

// A miss leaves an exception pending and returns null, so the native has to clear it before its
// next call. The ID is the address of the method inside its class and lasts until the method is
// undefined or the machine ends.
jmethodID findMethod(JNIEnv*, jclass type, const char* name, const char* signature) {
    JavaClass* javaClass = jvm().resolve(type)->type;
    JavaMethod* method = javaClass != nullptr ? javaClass->find(name, signature) : nullptr;
    if (method == nullptr) {
        jvm().throwException();
    }
    return reinterpret_cast<jmethodID>(method);
}

void addReferences(JNINativeInterface_& table) {
    table.FindClass = [](JNIEnv*, const char* name) { return jvm().findClass(name); };
    table.GetObjectClass = [](JNIEnv*, jobject object) {
        // An object's `type` already names its class, so a second local reference to the same
        // object can act as the class. It counts as a local reference of its own.
        return static_cast<jclass>(jvm().addLocal(jvm().resolve(object)));
    };
    table.NewGlobalRef = [](JNIEnv*, jobject object) { return jvm().addGlobal(object); };
    table.DeleteGlobalRef = [](JNIEnv*, jobject object) {
        FakeJvm::current().deleteGlobal(object);
    };
    table.DeleteLocalRef = [](JNIEnv*, jobject object) { FakeJvm::current().deleteLocal(object); };
    table.ExceptionCheck = [](JNIEnv*) -> jboolean { return FakeJvm::current().exceptionPending; };
    // Describing an exception also clears it, as in real JNI, which is why one function serves
    // both entries.
    table.ExceptionDescribe = [](JNIEnv*) { FakeJvm::current().exceptionPending = false; };
    table.ExceptionClear = table.ExceptionDescribe;
}

// The variadic C++ wrappers of `JNIEnv` forward to the `V` forms, so filling those in is enough.
void addCalls(JNINativeInterface_& table) {
    table.GetMethodID = findMethod;
    table.CallVoidMethodV = Calls<jobject>::forVoid;
    table.CallBooleanMethodV = Calls<jobject>::forBoolean;
    table.CallIntMethodV = Calls<jobject>::forInt;
    table.CallFloatMethodV = Calls<jobject>::forFloat;
    table.CallObjectMethodV = Calls<jobject>::forObject;
    table.GetStaticMethodID = findMethod;
    table.CallStaticVoidMethodV = Calls<jclass>::forVoid;
    table.CallStaticIntMethodV = Calls<jclass>::forInt;
    table.CallStaticObjectMethodV = Calls<jclass>::forObject;
}

void addStrings(JNINativeInterface_& table) {
    table.NewStringUTF = [](JNIEnv*, const char* text) {
        return text != nullptr ? jvm().newString(text) : nullptr;
    };
    table.GetStringUTFLength = [](JNIEnv*, jstring text) {
        // Counts bytes, while `GetStringLength` counts 16-bit units: a string holding just 0xE9
        // has length 2 here and 1 there.
        return static_cast<jsize>(contentOf<std::string>(text).size());
    };
    table.GetStringUTFChars = [](JNIEnv*, jstring text, jboolean* isCopy) -> const char* {
        const std::string& content = contentOf<std::string>(text);
        return lend<char>(content, content.size() + 1, isCopy);
    };
    table.ReleaseStringUTFChars = [](JNIEnv*, jstring, const char* copy) { delete[] copy; };
    table.NewString = [](JNIEnv*, const jchar* units, jsize count) {
        return jvm().newString(encodeUtf8(units, count));
    };
    table.GetStringLength = [](JNIEnv*, jstring text) {
        return static_cast<jsize>(decodeUtf8(contentOf<std::string>(text)).size());
    };
    table.GetStringChars = [](JNIEnv*, jstring text, jboolean* isCopy) -> const jchar* {
        const std::vector<jchar> units = decodeUtf8(contentOf<std::string>(text));
        // No terminator is added, so the reader must take the length from `GetStringLength`.
        return lend<jchar>(units, units.size(), isCopy);
    };
    table.ReleaseStringChars = [](JNIEnv*, jstring, const jchar* copy) { delete[] copy; };
}

void addArrays(JNINativeInterface_& table) {
    table.GetArrayLength = [](JNIEnv*, jarray array) {
        const auto* strings = std::get_if<JavaStrings>(&jvm().resolve(array)->value);
        // Anything that is not a string array must be a byte array, otherwise `contentOf` aborts.
        return static_cast<jsize>(strings ? strings->size() : contentOf<JavaBytes>(array).size());
    };
    table.GetByteArrayRegion = [](JNIEnv*, jbyteArray array, jsize start, jsize count, jbyte* out) {
        const JavaBytes& bytes = contentOf<JavaBytes>(array);
        // Added in 64 bits because a start of 2147483647 with a count of 1 would overflow a
        // `jsize`. A bad range copies nothing and leaves an exception pending.
        if (start < 0 || count < 0 || int64_t{start} + count > static_cast<int64_t>(bytes.size())) {
            jvm().throwException();
            return;
        }
        std::copy_n(bytes.begin() + start, count, out);
    };
    table.GetByteArrayElements = [](JNIEnv*, jbyteArray array, jboolean* isCopy) {
        const JavaBytes& bytes = contentOf<JavaBytes>(array);
        return lend<jbyte>(bytes, bytes.size(), isCopy);
    };
    // The release mode is ignored: the copy is freed and changes made to it do not reach the
    // array.
    table.ReleaseByteArrayElements = [](JNIEnv*, jbyteArray, jbyte* copy, jint) { delete[] copy; };
    table.NewObjectArray = [](JNIEnv*, jsize count, jclass, jobject) {
        // Every object array is an array of strings that start out empty; the class and the
        // initial element are not used.
        return static_cast<jobjectArray>(jvm().newValue(JavaStrings(static_cast<size_t>(count))));
    };
    table.SetObjectArrayElement = [](JNIEnv*, jobjectArray array, jsize index, jobject element) {
        // A null element is stored as an empty string, so the two cannot be told apart later. An
        // index out of range throws `std::out_of_range`.
        contentOf<JavaStrings>(array).at(static_cast<size_t>(index)) =
            element != nullptr ? contentOf<std::string>(element) : std::string();
    };
}

void addDirectBuffers(JNINativeInterface_& table) {
    table.NewDirectByteBuffer = [](JNIEnv*, void* address, jlong capacity) {
        auto buffer = std::make_shared<JavaObject>();
        // Only the address is kept, so the memory must outlive every use of the buffer.
        buffer->directAddress = address;
        buffer->directCapacity = capacity;
        return jvm().addLocal(buffer);
    };
    table.GetDirectBufferAddress = [](JNIEnv*, jobject buffer) {
        // An object that is no direct buffer answers null here and -1 for its capacity, the
        // defaults of `JavaObject`.
        return jvm().resolve(buffer)->directAddress;
    };
    table.GetDirectBufferCapacity = [](JNIEnv*, jobject buffer) -> jlong {
        return jvm().resolve(buffer)->directCapacity;
    };
}

JNINativeInterface_ makeTable() {
    JNINativeInterface_ table{};
    addReferences(table);
    addCalls(table);
    addStrings(table);
    addArrays(table);
    addDirectBuffers(table);
    return table;
}

}  // namespace

JNIEnv* FakeJvm::env() {
    // Built once and shared by successive machines. A stored `JNIEnv` pointer stays valid, and its
    // functions look up the current machine at each call.
    static const JNINativeInterface_ table = makeTable();
    static JNIEnv environment{&table};
    return &environment;
}

}  // namespace support
