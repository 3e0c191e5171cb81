// The football game's Java shell, in process.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "hollin/platform/jni/java_bridge.h"
#include "hollin/platform/runtime/geometry.h"
#include "tests/support/files.h"
#include "tests/support/jni/fake_jvm.h"

namespace support {

/// While one exists, the library's assets, files, sounds and other calls into Java reach it, the
/// platform has its size, and the clock is simulated. It starts no application.
class HollinShell {
public:
    explicit HollinShell(uint32_t seed = 1);
    ~HollinShell();
    HollinShell(const HollinShell&) = delete;
    HollinShell& operator=(const HollinShell&) = delete;

    /// Assets in memory are found first, then those of the folders in the order added.
    void addAsset(const std::string& name, JavaBytes bytes) { m_assets[name] = std::move(bytes); }
    void addAssetFolder(const std::filesystem::path& folder) { m_assetFolders.push_back(folder); }
    void addSampleAssets() { addAssetFolder(sampleFolder("hollin")); }
    /// Makes an asset missing, even one that a folder holds.
    void hideAsset(const std::string& name) { m_assets[name] = std::nullopt; }

    /// Lets simulated time pass and fires the timers that are then due, as one frame call does.
    void passTime(int milliseconds);

    /// The recorded calls of one method, as text such as `OnSoundPlay(201, 80, true)`.
    std::vector<std::string> callsOf(const std::string& method) const;

    FakeJvm& jvm() { return m_jvm; }
    /// For a test that redefines a callback.
    JavaClass& natives();

    // What the shell answers.
    std::filesystem::path privateFolder;  ///< At first a new temporary one.
    std::optional<std::string> typedText;
    std::string deviceId = "000000000000000";
    bool networkAvailable = true;
    TGXPOINT padBase = makePoint(16, 200);
    TGXPOINT padKnob = makePoint(46, 230);

    // What it has been told.
    std::vector<JavaCall> calls;  ///< Those that do something; not the getters.
    int uiStatus = UI_STATUS_NONE;
    std::vector<std::string> assetsRead;
    std::vector<std::string> assetsMissed;

private:
    void defineCommands();
    void defineGetters();
    void defineAssets();
    std::optional<JavaBytes> findAsset(const std::string& name) const;

    FakeJvm m_jvm;
    TemporaryFolder m_temporaryFolder;
    std::map<std::string, std::optional<JavaBytes>> m_assets;
    std::vector<std::filesystem::path> m_assetFolders;
};

}  // namespace support
