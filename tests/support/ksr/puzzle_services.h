// The puzzle shell's service objects, in memory: files, preferences and their backup, and a record
// of everything that the library asks for.
#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/support/jni/fake_jvm.h"

namespace support {

/// A value is a `bool`, an `int32_t`, a `float` or a `std::string`.
using PreferenceStore = std::map<std::string, JavaValue>;

class PuzzleServices {
public:
    // The names of the services' classes in `jvm`, for a test that redefines a method.
    static constexpr const char* kLoaderClass = "Loader";
    static constexpr const char* kSoundClass = "Sound";
    static constexpr const char* kPreferencesClass = "Preferences";
    static constexpr const char* kSaveClass = "Save";
    static constexpr const char* kAnalyticsClass = "Analytics";
    static constexpr const char* kVideoClass = "Video";
    static constexpr const char* kScorerClass = "Scorer";

    PuzzleServices();

    void setFile(const std::string& name, const std::string& text);

    /// How many of the recorded calls hold `text`.
    int countCalls(const std::string& text) const;
    bool called(const std::string& text) const { return countCalls(text) > 0; }
    /// Hands the record over and starts a new one.
    std::vector<std::string> takeCalls();

    /// What the store holds, or the type's zero.
    template <class T>
    T preference(const std::string& key) const {
        const auto entry = store.find(key);
        const T* value = entry != store.end() ? std::get_if<T>(&entry->second) : nullptr;
        return value != nullptr ? *value : T();
    }

    FakeJvm jvm;
    /// Looked up first; then come the `dataFolders`, in order.
    std::map<std::string, JavaBytes> files;
    /// At first, only the sample data.
    std::vector<std::filesystem::path> dataFolders;
    std::vector<std::string> missingFiles;
    /// Missing even where `files` or a folder holds them.
    std::set<std::string> hiddenFiles;
    /// Every name asked for, found or not, once `keepsFilesRead` is set. Off by default, so that a
    /// count of the heap sees the library's allocations and not this list.
    std::vector<std::string> filesRead;
    bool keepsFilesRead = false;
    PreferenceStore store;
    std::optional<PreferenceStore> backup;
    /// Every call but the getters, as `setIntforKey("SCORE_0_0", 5200, true)`.
    std::vector<std::string> calls;

protected:
    /// Delivers what the library is waiting for. What it asks meanwhile waits for the next call.
    void deliverAnswers();

private:
    void defineLoader();
    void defineSound();
    void definePreferences();
    void defineSave();
    void defineOutsideServices();

    JavaValue loadData(const std::string& name);
    void restore(const JavaStrings& keptKeys);
    void record(const JavaCall& call);

    std::deque<std::function<void(JNIEnv*)>> m_answers;
};

}  // namespace support
