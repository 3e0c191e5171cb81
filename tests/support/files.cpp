/*
 * Gives tests their folders, which the build passes in as macros, and reads and writes whole
 * files. The byte versions go through the text versions, and both open files in binary mode so
 * that content is kept exactly. Reading reports failure by an empty result, writing by an
 * exception.
 */
#include "tests/support/files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace support {

namespace fs = std::filesystem;

fs::path sourceFolder() {
    return GAMES_SOURCE_DIR;
}

fs::path buildFolder() {
    return GAMES_BUILD_DIR;
}

fs::path sampleFolder(const std::string& game) {
    return fs::path(GAMES_DATA_DIR) / game;
}

// Makes the folder first, so the caller can write to the path at once.
fs::path screenshotPath(const std::string& name) {
    fs::path path = buildFolder() / "screenshots" / name;
    fs::create_directories(path.parent_path());
    return path;
}

// A file that cannot be opened adds nothing to the stream, so it looks the same as an empty one.
std::string readText(const fs::path& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

std::vector<uint8_t> readBytes(const fs::path& path) {
    const std::string content = readText(path);
    return {content.begin(), content.end()};
}

void writeText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The flush brings out a write error while the stream can still be tested; on closing in the
    // destructor it would go unnoticed.
    if (!(std::ofstream(path, std::ios::binary) << text << std::flush)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void writeBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    writeText(path, {bytes.begin(), bytes.end()});
}

TemporaryFolder::TemporaryFolder() {
    // mkdtemp overwrites the X's in place, so it needs a writable string, which afterwards holds
    // the real name.
    std::string pattern = (fs::temp_directory_path() / "games-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a folder like " + pattern);
    }
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal does not throw, which would end the program from inside
    // a destructor.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

}  // namespace support
