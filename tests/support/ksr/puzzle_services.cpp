/*
 * Plays the Java side of the game's service classes, with files, preferences and a backup held in
 * memory. The constructor defines each class in `jvm` and has `onCall` pass calls to `record`,
 * which keeps those that are not plain queries. Where the library expects a callback, the method
 * body only queues it in `m_answers`. `deliverAnswers` runs the queue later, so a callback does
 * not arrive inside the call that asked for it.
 */
#include "tests/support/ksr/puzzle_services.h"

#include <algorithm>
#include <utility>

#include "ksr/engine/host/natives.h"
#include "tests/support/files.h"

namespace support {
namespace {

constexpr const char* kTakesString = "(Ljava/lang/String;)V";

/// Makes a body out of an action that answers nothing.
template <class Action>
JavaBody doing(Action action) {
    return [action](const JavaCall& call) {
        action(call);
        return JavaValue();
    };
}

template <class T>
JavaBody reading(const PuzzleServices& services) {
    // Holds a reference, not a copy, so that each call sees the store as it is then. The services
    // must therefore outlive the body.
    return [&services](const JavaCall& call) { return services.preference<T>(call.text(0)); };
}

}  // namespace

PuzzleServices::PuzzleServices() : dataFolders{sampleFolder("ksr")} {
    defineLoader();
    defineSound();
    definePreferences();
    defineSave();
    defineOutsideServices();
    jvm.onCall = [this](const JavaCall& call) { record(call); };
}

void PuzzleServices::defineLoader() {
    jvm.javaClass(kLoaderClass)
        .define("loadData", "(Ljava/lang/String;)[B",
                [this](const JavaCall& call) { return loadData(call.text(0)); })
        .define("showBanner", "()V")
        .define("hideBanner", "()V")
        .define("showVideoBanner", "()V", doing([this](const JavaCall&) {
                    // Queued and not called here, so the library returns from `showVideoBanner`
                    // before it hears that the video has finished.
                    m_answers.emplace_back([](JNIEnv* env) {
                        KSR_RENDERER(videoBannerFinished)(env, nullptr);
                    });
                }))
        .define("exitApp", "()V")
        .define("loadUrl", kTakesString);
}

void PuzzleServices::defineSound() {
    JavaClass& sound = jvm.javaClass(kSoundClass);
    sound.define("loadSound", "(Ljava/lang/String;I)V")
        .define("playSoundLooped", "(IZ)V")
        .define("stopSound", "(II)V")
        .define("playMusic", kTakesString);
    for (const char* name :
         {"stopAllSounds", "stopMusic", "suspend", "resume", "pause", "unpause"}) {
        sound.define(name, "()V");
    }
}

void PuzzleServices::definePreferences() {
    // One body serves all four setters, because the value keeps its own type in the `JavaValue`.
    // The last boolean argument is ignored: a write reaches the store at once. Reading a key as
    // another type than it was written gives that type's zero.
    const JavaBody write =
        doing([this](const JavaCall& call) { store[call.text(0)] = call.arguments[1]; });
    jvm.javaClass(kPreferencesClass)
        .define("getBooleanForKey", "(Ljava/lang/String;)Z", reading<bool>(*this))
        .define("getIntForKey", "(Ljava/lang/String;)I", reading<int32_t>(*this))
        .define("getFloatForKey", "(Ljava/lang/String;)F", reading<float>(*this))
        .define("getStringForKey", "(Ljava/lang/String;)Ljava/lang/String;",
                reading<std::string>(*this))
        .define("setBooleanforKey", "(Ljava/lang/String;ZZ)V", write)
        .define("setIntforKey", "(Ljava/lang/String;IZ)V", write)
        .define("setFloatforKey", "(Ljava/lang/String;FZ)V", write)
        .define("setStringforKey", "(Ljava/lang/String;Ljava/lang/String;Z)V", write)
        .define("savePreferences", "()V");
}

void PuzzleServices::defineSave() {
    jvm.javaClass(kSaveClass)
        .define("isSaveAvailable", "()Z", [this](const JavaCall&) { return backup.has_value(); })
        .define("backup", "()V", doing([this](const JavaCall&) { backup = store; }))
        .define("restore", "([Ljava/lang/String;)V", doing([this](const JavaCall& call) {
                    restore(std::get<JavaStrings>(call.arguments[0]));
                }));
}

void PuzzleServices::defineOutsideServices() {
    jvm.javaClass(kAnalyticsClass)
        .define("logEvent", kTakesString)
        .define("logEventwithLavelParameter",
                "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    jvm.javaClass(kVideoClass)
        .define("playVideo", "(Ljava/lang/String;I)V", doing([this](const JavaCall& call) {
                    // The handle is captured by value, since the call is over by the time the
                    // answer goes out.
                    m_answers.emplace_back([handle = call.integer(1)](JNIEnv* env) {
                        KSR_RENDERER(nativePlaybackFinished)(env, nullptr, handle);
                    });
                }));
    jvm.javaClass(kScorerClass)
        .define("postAchievement", kTakesString)
        .define("gamePlayEnded", "(II)V")
        .define("activateScorerUI", "()V");
}

// Hidden names lose first, then `files` wins over the folders, and the first folder that has the
// file wins over later ones. A name that is not found gets an empty value and is added to
// `missingFiles` each time it is asked for.
JavaValue PuzzleServices::loadData(const std::string& name) {
    if (keepsFilesRead) {
        filesRead.push_back(name);
    }
    if (hiddenFiles.count(name) > 0) {
        missingFiles.push_back(name);
        return {};
    }
    if (const auto file = files.find(name); file != files.end()) {
        return file->second;
    }
    for (const std::filesystem::path& folder : dataFolders) {
        // The overload with an error code reports a path that cannot be examined as no file, where
        // the other would throw.
        if (std::error_code ignored; std::filesystem::is_regular_file(folder / name, ignored)) {
            return readBytes(folder / name);
        }
    }
    missingFiles.push_back(name);
    return {};
}

// Puts the backup in place of the store, except for the kept keys, which stay as they were before.
// With no backup, the store is left alone and the library is told that the restore failed.
void PuzzleServices::restore(const JavaStrings& keptKeys) {
    if (!backup) {
        m_answers.emplace_back([](JNIEnv* env) { KSR_SAVE_MANAGER(restoreBroken)(env, nullptr); });
        return;
    }
    // The backup is copied and not moved, so it can be restored again.
    PreferenceStore replaced = std::exchange(store, *backup);
    for (const std::string& key : keptKeys) {
        store.erase(key);
        // With 5200 in the store and 3000 in the backup, a kept key ends at 5200. If the old store
        // lacked the key, `extract` gives an empty node and `insert` adds nothing, so the key
        // stays absent even when the backup had it.
        store.insert(replaced.extract(key));
    }
    m_answers.emplace_back([](JNIEnv* env) { KSR_SAVE_MANAGER(restoreSuccess)(env, nullptr); });
}

void PuzzleServices::deliverAnswers() {
    // The count is taken beforehand, so answers queued during delivery wait for the next round and
    // cannot keep this loop going.
    for (size_t waiting = m_answers.size(); waiting > 0; --waiting) {
        // The answer may append to the deque while it runs. That leaves the reference to the front
        // valid, and the entry is removed only afterwards.
        jvm.callNative(m_answers.front());
        m_answers.pop_front();
    }
}

void PuzzleServices::record(const JavaCall& call) {
    // Queries are left out by name: whatever starts with "get", and two more that do not.
    const bool getter = call.method.rfind("get", 0) == 0 || call.method == "isSaveAvailable" ||
                        call.method == "loadData";
    if (!getter) {
        calls.push_back(call.toString());
    }
}

void PuzzleServices::setFile(const std::string& name, const std::string& text) {
    files[name].assign(text.begin(), text.end());
}

int PuzzleServices::countCalls(const std::string& text) const {
    // Counts calls, not occurrences: one that holds the text twice counts once. It matches any
    // part, so "SCORE_0_1" also finds "SCORE_0_10".
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& call) {
        return call.find(text) != std::string::npos;
    }));
}

std::vector<std::string> PuzzleServices::takeCalls() {
    return std::exchange(calls, {});
}

}  // namespace support
