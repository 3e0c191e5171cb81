/*
 * Turns plain C++ calls into calls of static Java methods on globalNativeClass. Each call builds a
 * ShellMethod, which finds the environment of the current thread and looks the method up by name
 * and signature; the small tell and ask helpers cover the common signatures. Failures end here:
 * exceptions are cleared after the Java calls, and the caller sees 0, false or an untouched
 * buffer. The sole state kept is the current screen status and one saved status.
 */
#include "hollin/platform/jni/java_bridge.h"

#include <cstdio>

#include "hollin/platform/jni/java_vm.h"

namespace {

int uiStatus = UI_STATUS_NONE;
int oldStatus = UI_STATUS_NONE;

/// One static method of the shell, looked up for one call. Calling a missing one gives 0.
class ShellMethod {
public:
    // A failed lookup leaves an exception pending, and most JNI calls are forbidden until it is
    // cleared. A non-null m_id therefore proves that both the environment and the class were
    // there, which is why the other methods test m_id alone.
    ShellMethod(const char* name, const char* signature) : m_env(getJNIEnv()) {
        if (m_env && globalNativeClass) {
            m_id = m_env->GetStaticMethodID(globalNativeClass, name, signature);
            clearJavaException(m_env);
        }
    }

    JNIEnv* env() const { return m_env; }

    /// A null reference when the method is missing or memory is short.
    LocalRef<jstring> makeArgument(const char* text) const {
        // The result is built in place in the caller's variable, since LocalRef cannot be copied.
        // With a null m_id the environment may be null too, so neither this line nor the next
        // touches it then.
        jstring string = m_id ? m_env->NewStringUTF(text) : nullptr;
        return {m_env, m_id && !clearJavaException(m_env) ? string : nullptr};
    }

    template <class... Arguments>
    void callVoid(Arguments... arguments) const {
        if (m_id) {
            // The arguments travel as C varargs, unchecked, so their types must agree with the
            // signature given to the constructor.
            m_env->CallStaticVoidMethod(globalNativeClass, m_id, arguments...);
            clearJavaException(m_env);
        }
    }

    template <class... Arguments>
    int callInt(Arguments... arguments) const {
        if (!m_id) {
            return 0;
        }
        const jint result = m_env->CallStaticIntMethod(globalNativeClass, m_id, arguments...);
        // The value returned by a call that threw has no meaning, so it is replaced by 0.
        return clearJavaException(m_env) ? 0 : result;
    }

    template <class Reference, class... Arguments>
    LocalRef<Reference> callObject(Arguments... arguments) const {
        if (!m_id) {
            return {m_env, nullptr};
        }
        jobject result = m_env->CallStaticObjectMethod(globalNativeClass, m_id, arguments...);
        return {m_env, clearJavaException(m_env) ? nullptr : result};
    }

private:
    JNIEnv* m_env = nullptr;
    jmethodID m_id = nullptr;
};

void tell(const char* method) {
    ShellMethod(method, "()V").callVoid();
}

void tell(const char* method, jint value) {
    ShellMethod(method, "(I)V").callVoid(value);
}

int askNumber(const char* method) {
    return ShellMethod(method, "()I").callInt();
}

int askNumber(const char* methodName, const char* text) {
    const ShellMethod method(methodName, "(Ljava/lang/String;)I");
    const auto argument = method.makeArgument(text);
    // 0 also stands for a string that could not be made, so callers cannot tell that from a real
    // 0.
    return argument ? method.callInt(argument.get()) : 0;
}

void askText(const char* methodName, char* out, size_t capacity) {
    const ShellMethod method(methodName, "()Ljava/lang/String;");
    const auto answer = method.callObject<jstring>();
    // The buffer is not even emptied here, so a caller that must notice failure clears it first,
    // as get_real_path does.
    if (!answer) {
        return;
    }
    if (const char* text = method.env()->GetStringUTFChars(answer.get(), nullptr)) {
        // With a capacity of 8, "abcdefghij" becomes "abcdefg" and the terminator.
        std::snprintf(out, capacity, "%s", text);
        method.env()->ReleaseStringUTFChars(answer.get(), text);
    }
    // GetStringUTFChars gives null with an exception pending when memory runs out.
    clearJavaException(method.env());
}

void sendUIStatus(int status) {
    // Stored before the call, so a repeated changeUIStatus stays silent even if the shell could
    // not be reached.
    uiStatus = status;
    tell("OnUIStatusChange", status);
}

}  // namespace

void changeUIStatus(int status) {
    if (status != uiStatus) {
        sendUIStatus(status);
    }
}

void saveCurrenUIStatus() {
    // There is one slot, not a stack: a second save replaces the first. Saving 13, changing to 5
    // and going back sends 13.
    oldStatus = uiStatus;
}

void changeToPreviousUIStatus() {
    sendUIStatus(oldStatus);
}

void resetUIStatus() {
    uiStatus = UI_STATUS_NONE;
    oldStatus = UI_STATUS_NONE;
}

void androidVibrator(int milliseconds) {
    tell("OnVibrate", milliseconds);
}

void playAndroidSound(int id, int volume, int loop) {
    // A Java boolean takes 0 or 1, so a loop of 2 is passed as 1.
    ShellMethod("OnSoundPlay", "(IIZ)V").callVoid(id, volume, loop != 0 ? JNI_TRUE : JNI_FALSE);
}

void stopAndroidSound() {
    tell("OnStopSound");
}
void sendAndroidEvent(int event) {
    tell("OnEvent", event);
}
void setFrameSpeed(int framesPerSecond) {
    tell("SetSpeed", framesPerSecond);
}
void showLoadingDialog() {
    tell("showLoadingDialog");
}
void hideLoadingDialog() {
    tell("hideLoadingDialog");
}

void openWebPage(const char* url) {
    const ShellMethod method("openWebPage", "(Ljava/lang/String;)V");
    if (const auto argument = method.makeArgument(url)) {
        method.callVoid(argument.get());
    }
}

void clearPlayerName() {
    tell("clearPlayerName");
}
void getPlayerName(char* out, size_t capacity) {
    askText("getPlayerName", out, capacity);
}
void getTextFromKeyboard(char* out, size_t capacity) {
    getPlayerName(out, capacity);
}
void getVersion(char* out, size_t capacity) {
    askText("getVersion", out, capacity);
}
void getDeviceID(char* out, size_t capacity) {
    askText("getDeviceID", out, capacity);
}
void getAbsolutFilePath(char* out, size_t capacity) {
    // The string must match the spelling of the Java method, which differs from the name of this
    // function; otherwise the lookup fails and the buffer stays as it was.
    askText("getAbsolueFilePath", out, capacity);
}

int getDpadBackPositionX() {
    return askNumber("getDpadBackPositionX");
}
int getDpadBackPositionY() {
    return askNumber("getDpadBackPositionY");
}
int getDpadBallPositionX() {
    return askNumber("getDpadBallPositionX");
}
int getDpadBallPositionY() {
    return askNumber("getDpadBallPositionY");
}
int isNetAvailable() {
    return askNumber("isNetAvailable");
}
int isFileExist(const char* name) {
    return askNumber("isFileExist", name);
}
int isAssetExist(const char* name) {
    return askNumber("isAssetExist", name);
}

bool readAssets(const char* name, void* out, int size) {
    const ShellMethod method("readAssete", "(Ljava/lang/String;)[B");
    const auto argument = method.makeArgument(name);
    if (!argument) {
        return false;
    }
    const auto bytes = method.callObject<jbyteArray>(argument.get());
    // The length is checked before copying, so a short asset leaves `out` untouched.
    if (!bytes || method.env()->GetArrayLength(bytes.get()) < size) {
        return false;
    }
    method.env()->GetByteArrayRegion(bytes.get(), 0, size, static_cast<jbyte*>(out));
    return !clearJavaException(method.env());
}
