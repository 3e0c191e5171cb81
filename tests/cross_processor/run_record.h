// Runs that must come out the same on every processor leave a record here, which is then set
// beside the record of the same run in a build for another processor.
#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace support {

/// FNV-1a over the bytes of numbers in little-endian order, so that the value is the same on a
/// processor of either byte order.
class Digest {
public:
    void addByte(uint8_t byte) { m_value = (m_value ^ byte) * kPrime; }
    void add(uint32_t number) {
        for (int shift = 0; shift < 32; shift += 8) {
            addByte(static_cast<uint8_t>(number >> shift));
        }
    }
    void add(int32_t number) { add(static_cast<uint32_t>(number)); }
    /// Its bits, so that the last place of a difference shows.
    void add(float number) {
        uint32_t bits = 0;
        std::memcpy(&bits, &number, sizeof bits);
        add(bits);
    }
    void addBytes(const void* bytes, size_t size) {
        for (size_t i = 0; i < size; ++i) {
            addByte(static_cast<const uint8_t*>(bytes)[i]);
        }
    }
    uint32_t value() const { return m_value; }

private:
    static constexpr uint32_t kPrime = 16777619;
    uint32_t m_value = 2166136261;
};

/// Named values, written as `cross_processor/NAME.txt` in the build folder. Files that a run
/// leaves for the other build to load go in `folder()`, which starts empty.
class RunRecord {
public:
    explicit RunRecord(std::string name);

    void add(const std::string& key, const std::string& value);
    void add(const std::string& key, uint32_t digest);

    std::filesystem::path folder() const;
    /// The same folder of the build being compared with: the one in GAMES_OTHER_BUILD, or in the
    /// ARM build its host build. None in a build that is compared with nothing.
    std::optional<std::filesystem::path> otherFolder() const;

    /// Writes this build's values, and fails the test at each that the other build's record
    /// lacks or holds otherwise.
    void finish() const;

private:
    std::filesystem::path fileIn(const std::filesystem::path& build) const;

    std::string m_name;
    std::vector<std::pair<std::string, std::string>> m_values;
};

}  // namespace support
