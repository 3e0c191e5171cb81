/*
 * Reads and writes whole files under the source, data and table folders, and throws with the path
 * when a file can't be opened or written. Both kinds of output end in `writeFile`, but a table is
 * first compared with what is on disk.
 */
#include "samples/toolkit/folders.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace samples {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

void writeFile(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    // The flush pushes buffered bytes out before the stream is tested, so a full disk shows up
    // here and not unnoticed in the destructor.
    if (!(std::ofstream(path, std::ios::binary) << content << std::flush)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace

Folders::Folders(fs::path sources, fs::path data, fs::path tables)
    : m_sources(std::move(sources)), m_data(std::move(data)), m_tables(std::move(tables)) {
    fs::create_directories(m_data);
}

std::string Folders::readSource(const std::string& name) const {
    return readFile(sourcePath(name));
}

void Folders::writeData(const std::string& name, const Bytes& content) const {
    writeData(name, std::string(content.begin(), content.end()));
}

void Folders::writeData(const std::string& name, const std::string& content) const {
    writeFile(m_data / name, content);
}

void Folders::writeTable(const std::string& name, const std::string& content) const {
    const fs::path path = m_tables / name;
    // Rewriting equal content would still change the file's time, which build tools go by.
    if (!fs::exists(path) || readFile(path) != content) {
        writeFile(path, content);
    }
}

}  // namespace samples
