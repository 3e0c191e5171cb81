// Where a job of the sample builder reads and writes. Everything in the toolkit reports a failure
// by throwing, with a message that names the file at fault.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace samples {

using Bytes = std::vector<uint8_t>;

class Folders {
public:
    Folders(std::filesystem::path sources, std::filesystem::path data,
            std::filesystem::path tables);

    std::filesystem::path sourcePath(const std::string& name) const { return m_sources / name; }
    std::string readSource(const std::string& name) const;

    void writeData(const std::string& name, const Bytes& content) const;
    void writeData(const std::string& name, const std::string& content) const;
    /// A table that is compiled into a library. An unchanged one is left alone, to spare a rebuild.
    void writeTable(const std::string& name, const std::string& content) const;

private:
    std::filesystem::path m_sources;
    std::filesystem::path m_data;
    std::filesystem::path m_tables;
};

/// Jobs run side by side, so none may depend on another's output.
using Job = std::function<void(const Folders&)>;

}  // namespace samples
