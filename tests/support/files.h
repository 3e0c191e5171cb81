// Where tests find their inputs and put their outputs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace support {

/// The root of the source tree.
std::filesystem::path sourceFolder();
/// This build's own folder.
std::filesystem::path buildFolder();
/// The built sample data of "hollin" or "ksr".
std::filesystem::path sampleFolder(const std::string& game);
/// Where a test leaves a picture for a person to look at: `screenshots/` in the build folder.
std::filesystem::path screenshotPath(const std::string& name);

/// Empty when the file cannot be read.
std::vector<uint8_t> readBytes(const std::filesystem::path& path);
std::string readText(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
void writeText(const std::filesystem::path& path, const std::string& text);

/// A new empty folder that is removed, with what it holds, at the end of the scope.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

}  // namespace support
