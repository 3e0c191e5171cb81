/*
 * Collects named values during a run, writes them as lines of text in this build's folder, and
 * compares them with the file that the same run left in another build. The constructor empties the
 * folder for files to be exchanged, `add` gathers values in memory, and `finish` does the writing
 * and comparing, so it comes last. Both builds use the same layout below their root, which lets
 * one name find both records.
 */
#include "tests/cross_processor/run_record.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

#include "tests/support/files.h"

namespace support {
namespace {

namespace fs = std::filesystem;

constexpr size_t kDifferencesShown = 12;

// The environment variable wins over the folder compiled in, and an empty variable counts as
// unset.
std::optional<fs::path> otherBuild() {
    if (const char* named = std::getenv("GAMES_OTHER_BUILD"); named != nullptr && *named != 0) {
        return fs::path(named);
    }
#ifdef GAMES_COMPARED_BUILD
    return fs::path(GAMES_COMPARED_BUILD);
#else
    return std::nullopt;
#endif
}

std::map<std::string, std::string> readValues(const fs::path& file) {
    std::map<std::string, std::string> values;
    std::istringstream lines(readText(file));
    for (std::string line; std::getline(lines, line);) {
        // Splits at the first separator, so "score: 2:1" gives the key "score" and the value
        // "2:1". A repeated key keeps its last value.
        const size_t colon = line.find(": ");
        if (colon != std::string::npos) {
            values[line.substr(0, colon)] = line.substr(colon + 2);
        }
    }
    return values;
}

}  // namespace

RunRecord::RunRecord(std::string name) : m_name(std::move(name)) {
    fs::remove_all(folder());
    fs::create_directories(folder());
}

void RunRecord::add(const std::string& key, const std::string& value) {
    m_values.emplace_back(key, value);
}

void RunRecord::add(const std::string& key, uint32_t digest) {
    // Eight digits and the closing null; leading zeros are kept, so 0xbeef becomes "0000beef".
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", digest);
    add(key, hex);
}

fs::path RunRecord::folder() const {
    return buildFolder() / "cross_processor" / m_name;
}

std::optional<fs::path> RunRecord::otherFolder() const {
    const std::optional<fs::path> other = otherBuild();
    if (!other) {
        return std::nullopt;
    }
    return *other / "cross_processor" / m_name;
}

fs::path RunRecord::fileIn(const fs::path& build) const {
    return build / "cross_processor" / (m_name + ".txt");
}

void RunRecord::finish() const {
    std::string text;
    for (const auto& [key, value] : m_values) {
        text += key + ": " + value + "\n";
    }
    // Written before any comparison, so the other build finds this record even when the checks
    // below fail.
    writeText(fileIn(buildFolder()), text);

    const std::optional<fs::path> other = otherBuild();
    if (!other) {
        return;
    }
    const fs::path otherFile = fileIn(*other);
    if (!fs::exists(otherFile)) {
        ADD_FAILURE() << "the other build has left no " << otherFile
                      << ": run this test there first (./check arm runs the host's, then the "
                         "ARM build's)";
        return;
    }
    const std::map<std::string, std::string> theirs = readValues(otherFile);
    size_t differences = 0;
    for (const auto& [key, value] : m_values) {
        const auto found = theirs.find(key);
        const std::string their = found != theirs.end() ? found->second : "nothing";
        // Differences past the limit are still counted for the total below, but no longer printed
        // one by one.
        if (their != value && ++differences <= kDifferencesShown) {
            ADD_FAILURE() << key << ": " << value << " here, " << their << " in " << otherFile;
        }
    }
    EXPECT_EQ(differences, 0u) << "values differ from " << otherFile;
    // The loop looks up only this run's keys; the sizes can reveal extra ones in the other file.
    // Keys must be unique within a run, because the map holds a repeated key once while the list
    // holds it twice.
    EXPECT_EQ(theirs.size(), m_values.size()) << otherFile << " has other values than this run";
}

}  // namespace support
