/*
 * Plays the Java side of the game. The constructor defines a body for the Java methods on a fake
 * class, then sets the globals through which the library finds that class. Commands are appended
 * to `calls`, getters answer from public fields that a test may change at any time, and asset
 * queries search memory and then folders. The clock is simulated and moves when a test lets time
 * pass.
 */
#include "tests/support/hollin/hollin_shell.h"

#include "desktop/standin/standin.h"
#include "hollin/platform/jni/java_vm.h"
#include "hollin/platform/mc/platform_size.h"
#include "hollin/platform/mc/timers.h"

namespace support {
namespace {

constexpr char kNativesClass[] = "com/torvane/lattix/Natives";
constexpr char kTextGetter[] = "()Ljava/lang/String;";
constexpr char kNameQuery[] = "(Ljava/lang/String;)I";

// These do nothing but leave a record, and return an empty value. Commands that also change the
// shell's fields are defined separately.
constexpr std::pair<const char*, const char*> kRecordedCommands[] = {
    {"OnVibrate", "(I)V"},
    {"OnSoundPlay", "(IIZ)V"},
    {"OnStopSound", "()V"},
    {"OnEvent", "(I)V"},
    {"openWebPage", "(Ljava/lang/String;)V"},
    {"SetSpeed", "(I)V"},
    {"hideLoadingDialog", "()V"},
    {"showLoadingDialog", "()V"},
};

template <class T>
JavaValue valueOrNull(std::optional<T> value) {
    // A missing value becomes an empty `JavaValue`, which is how a text or an asset that does not
    // exist reaches the library.
    return value ? JavaValue(std::move(*value)) : JavaValue();
}

/// Answers with the field's value at the time of each call.
template <class Answer, class Field>
JavaBody getterOf(const Field& field) {
    // Captures the field by reference, so a test's later change shows in the next call. The field
    // must live as long as the definition; those used here belong to the same shell.
    return [&field](const JavaCall&) { return JavaValue(Answer(field)); };
}

}  // namespace

HollinShell::HollinShell(uint32_t seed) {
    privateFolder = m_temporaryFolder.path();
    standin::simulate(seed);
    defineCommands();
    defineGetters();
    defineAssets();

    // What the entry points would do; calling them would need an application to link.
    globalJvm = FakeJvm::vm();
    m_jvm.callNative([](JNIEnv* env) {
        // A local reference would end with this native call, so the class is kept as a global one.
        globalNativeClass = static_cast<jclass>(env->NewGlobalRef(env->FindClass(kNativesClass)));
    });
    initPlatformSize(kFrameWidth, kFrameHeight, kFrameWidth, kFrameHeight);
    resetUIStatus();
}

// The globals are cleared before the members go, so that they do not point to a JVM that is being
// torn down.
HollinShell::~HollinShell() {
    globalJvm = nullptr;
    globalNativeClass = nullptr;
}

JavaClass& HollinShell::natives() {
    return m_jvm.javaClass(kNativesClass);
}

void HollinShell::passTime(int milliseconds) {
    // Milliseconds become microseconds, and the clock moves first so that timers that fall due
    // within the step can fire.
    standin::advance(int64_t{milliseconds} * 1000);
    threadCallback();
}

std::vector<std::string> HollinShell::callsOf(const std::string& method) const {
    std::vector<std::string> texts;
    for (const JavaCall& call : calls) {
        if (call.method == method) {
            texts.push_back(call.toString());
        }
    }
    return texts;
}

void HollinShell::defineCommands() {
    const auto record = [this](const JavaCall& call) {
        calls.push_back(call);
        return JavaValue();
    };
    for (const auto& [name, signature] : kRecordedCommands) {
        natives().define(name, signature, record);
    }
    // `record` is copied into the body, because the local lambda is gone by the time the library
    // calls. The status is updated as well as recorded.
    natives().define("OnUIStatusChange", "(I)V", [this, record](const JavaCall& call) {
        uiStatus = call.integer(0);
        return record(call);
    });
    natives().define("clearPlayerName", "()V", [this, record](const JavaCall& call) {
        typedText.reset();
        return record(call);
    });
}

void HollinShell::defineGetters() {
    natives().define("getPlayerName", kTextGetter,
                     [this](const JavaCall&) { return valueOrNull(typedText); });
    natives().define("getVersion", kTextGetter, [](const JavaCall&) { return std::string("1.0"); });
    natives().define("getDeviceID", kTextGetter, getterOf<std::string>(deviceId));
    natives().define("getAbsolueFilePath", kTextGetter, getterOf<std::string>(privateFolder));
    natives().define("getDpadBackPositionX", "()I", getterOf<int32_t>(padBase.x));
    natives().define("getDpadBackPositionY", "()I", getterOf<int32_t>(padBase.y));
    natives().define("getDpadBallPositionX", "()I", getterOf<int32_t>(padKnob.x));
    natives().define("getDpadBallPositionY", "()I", getterOf<int32_t>(padKnob.y));
    natives().define("isNetAvailable", "()I", getterOf<int32_t>(networkAvailable));
    natives().define("isFileExist", kNameQuery, [this](const JavaCall& call) {
        // Looked up in `privateFolder` as it is at the time of the call, so files written or a
        // folder changed later are seen. Answers 1 or 0.
        return int32_t{std::filesystem::exists(privateFolder / call.text(0))};
    });
}

void HollinShell::defineAssets() {
    // Answers with the size in bytes instead of a flag, and with 0 for a missing asset. An empty
    // asset gives 0 as well, but is not listed as missed. Repeated queries add the name again.
    natives().define("isAssetExist", kNameQuery, [this](const JavaCall& call) {
        const auto asset = findAsset(call.text(0));
        if (!asset) {
            assetsMissed.push_back(call.text(0));
        }
        return asset ? static_cast<int32_t>(asset->size()) : int32_t{0};
    });
    natives().define("readAssete", "(Ljava/lang/String;)[B", [this](const JavaCall& call) {
        // Noted before the search, so a read that finds nothing is listed here too; it does not
        // add to `assetsMissed`.
        assetsRead.push_back(call.text(0));
        return valueOrNull(findAsset(call.text(0)));
    });
}

std::optional<JavaBytes> HollinShell::findAsset(const std::string& name) const {
    if (const auto inMemory = m_assets.find(name); inMemory != m_assets.end()) {
        // A hidden asset is an entry without bytes. Returning it as it is ends the search, so a
        // file of that name in a folder is not reached.
        return inMemory->second;
    }
    for (const std::filesystem::path& folder : m_assetFolders) {
        // The error code keeps a path that cannot be examined from throwing; it then counts as not
        // found, and the next folder is tried.
        if (std::error_code ignored; std::filesystem::is_regular_file(folder / name, ignored)) {
            return readBytes(folder / name);
        }
    }
    return std::nullopt;
}

}  // namespace support
