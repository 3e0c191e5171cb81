/*
 * Offers handset-style file calls on top of stdio, all inside the private directory that the Java
 * shell names. A name is checked and joined to that directory by get_real_path; MC_fsOpen then
 * keeps the stream in a table under a number, which reading, writing, seeking and closing look up.
 * Failures come back as negative MC_Error values, so 0 can be a valid descriptor, count or
 * position. replaceFile works apart from the table and swaps in a complete new file. The table has
 * no lock.
 */
#include "hollin/platform/mc/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "hollin/platform/jni/java_bridge.h"
#include "hollin/platform/mc/kernel.h"

namespace {

constexpr size_t kLongestName = 30;
using Path = char[1024];

struct StreamCloser {
    void operator()(FILE* stream) const { std::fclose(stream); }
};
using Stream = std::unique_ptr<FILE, StreamCloser>;

// Owns the streams; erasing an entry closes its file.
std::map<int, Stream> s_openFiles;
// Counts up and is not wound back, so a closed descriptor does not come to mean another file.
int s_nextDescriptor = 0;

FILE* streamOf(int fd) {
    const auto entry = s_openFiles.find(fd);
    return entry == s_openFiles.end() ? nullptr : entry->second.get();
}

// Refusing "/", "." and ".." keeps a name directly inside the private directory: "a/b" and ".."
// are both rejected.
bool isPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == name.npos;
}

// 30 bytes pass and 31 do not. Null passes too, so that get_real_path can answer M_E_INVALID.
bool isTooLong(const char* name) {
    return name && std::strlen(name) > kLongestName;
}

bool isForeignPlace(int access) {
    return access == MC_DIR_SHARED || access == MC_DIR_SYSTEM;
}

int get_real_path(const char* name, Path& out) {
    if (!name || !isPlainName(name)) {
        return M_E_INVALID;
    }
    // Zeroed because the shell leaves the buffer alone on failure; an empty string afterwards
    // means that no directory is known, and joining it would give a path at the root.
    Path directory = {};
    getAbsolutFilePath(directory, sizeof directory);
    if (directory[0] == '\0') {
        return M_E_ERROR;
    }
    return MC_knlSprintk(out, "%s/%s", directory, name) == M_E_SUCCESS ? M_E_SUCCESS : M_E_LONGNAME;
}

bool exists(const char* path) {
    return access(path, F_OK) == 0;
}

// "r" needs an existing file, the "w" modes create or empty one, and "a" puts each write at the
// end. Null marks an unknown mode, which MC_fsOpen checks before it touches the disk.
const char* streamMode(int mode) {
    switch (mode) {
        case MC_FILE_OPEN_READ:
            return "r";
        case MC_FILE_OPEN_WRITE:
        case MC_FILE_OPEN_TRUNCATE:
            return "w";
        case MC_FILE_OPEN_READ_WRITE:
            return "w+";
        case MC_FILE_OPEN_APPEND:
            return "a";
        default:
            return nullptr;
    }
}

bool writeDurably(const char* path, const void* data, size_t size) {
    Stream stream(std::fopen(path, "w"));
    // The order matters: fflush hands stdio's buffer to the system, and fsync then brings it to
    // the disk. The first failure stops the chain and the deleter closes the stream; release() in
    // the last step prevents a second close. An empty file skips fwrite, so `data` is not read.
    return stream && (size == 0 || std::fwrite(data, 1, size, stream.get()) == size) &&
           std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0 &&
           std::fclose(stream.release()) == 0;
}

/// Makes a rename outlast a power cut. Not every file system can, and the file is whole anyway.
void syncDirectoryOf(std::string path) {
    // get_real_path puts a "/" before the name, so there is one to find, and what remains is the
    // directory.
    path.erase(path.rfind('/'));
    const int directory = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory >= 0) {
        fsync(directory);
        close(directory);
    }
}

}  // namespace

int MC_fsOpen(const char* name, int mode, int access) {
    if (isTooLong(name)) {
        return M_E_LONGNAME;
    }
    if (isForeignPlace(access)) {
        return M_E_ERROR;
    }
    if (access != MC_DIR_PRIVATE || !streamMode(mode)) {
        return M_E_INVALID;
    }
    Path path;
    if (const int error = get_real_path(name, path)) {
        return error;
    }
    Stream stream(std::fopen(path, streamMode(mode)));
    if (!stream) {
        return mode == MC_FILE_OPEN_READ ? M_E_NOENT : M_E_ERROR;
    }
    s_openFiles[s_nextDescriptor] = std::move(stream);
    // The first file opened gets 0, the next one 1; a failed open uses up no number.
    return s_nextDescriptor++;
}

int MC_fsClose(int fd) {
    // The entry leaves the table before the close, so the descriptor is gone even when fclose
    // reports an error.
    auto entry = s_openFiles.extract(fd);
    if (!entry) {
        return M_E_BADFD;
    }
    return std::fclose(entry.mapped().release()) == 0 ? M_E_SUCCESS : M_E_ERROR;
}

int MC_fsRead(int fd, void* buffer, int size) {
    FILE* stream = streamOf(fd);
    if (!stream) {
        return M_E_BADFD;
    }
    if (size <= 0) {
        return size == 0 ? 0 : M_E_INVALID;
    }
    // A short read reports no count: asking for 16 bytes with 10 left gives M_E_EOF, though those
    // 10 are in the buffer and the position has moved.
    if (std::fread(buffer, 1, static_cast<size_t>(size), stream) == static_cast<size_t>(size)) {
        return size;
    }
    return std::feof(stream) ? M_E_EOF : M_E_ERROR;
}

int MC_fsWrite(int fd, const void* buffer, int size) {
    FILE* stream = streamOf(fd);
    if (!stream) {
        return M_E_BADFD;
    }
    if (size <= 0) {
        return size == 0 ? 0 : M_E_INVALID;
    }
    // A count below `size` is the sign of failure here. Since stdio buffers, a full disk may show
    // up as late as MC_fsClose.
    return static_cast<int>(std::fwrite(buffer, 1, static_cast<size_t>(size), stream));
}

int MC_fsSeek(int fd, int offset, int origin) {
    FILE* stream = streamOf(fd);
    if (!stream) {
        return M_E_BADFD;
    }
    // Any origin other than the start or the end counts from the current position.
    int whence = SEEK_CUR;
    if (origin == MC_FILE_SEEK_SET) {
        whence = SEEK_SET;
    } else if (origin == MC_FILE_SEEK_END) {
        whence = SEEK_END;
    }
    if (std::fseek(stream, offset, whence) != 0) {
        return M_E_ERROR;
    }
    return static_cast<int>(std::ftell(stream));
}

int MC_fsIsExist(const char* name, int /*access*/) {
    Path path;
    if (const int error = get_real_path(name, path)) {
        return error;
    }
    // "Exists" is M_E_SUCCESS, which is 0, so the result must not be tested as a truth value.
    return exists(path) ? M_E_SUCCESS : M_E_NOENT;
}

int MC_fsRemove(const char* name, int access) {
    if (access != MC_DIR_PRIVATE) {
        // Shared and system places are refused; other values report success with nothing removed.
        return isForeignPlace(access) ? M_E_ERROR : M_E_SUCCESS;
    }
    if (isTooLong(name)) {
        return M_E_LONGNAME;
    }
    Path path;
    if (const int error = get_real_path(name, path)) {
        return error;
    }
    return unlink(path) == 0 ? M_E_SUCCESS : M_E_ERROR;
}

int MC_fsRename(const char* oldName, const char* newName, int access) {
    if (access != MC_DIR_PRIVATE) {
        return isForeignPlace(access) ? M_E_ERROR : M_E_SUCCESS;
    }
    Path oldPath;
    Path newPath;
    if (const int error = get_real_path(oldName, oldPath)) {
        return error;
    }
    if (const int error = get_real_path(newName, newPath)) {
        return error;
    }
    if (!exists(oldPath)) {
        return M_E_ERROR;
    }
    // rename would silently replace an existing target, so that case is refused beforehand.
    if (exists(newPath)) {
        return M_E_EXIST;
    }
    return std::rename(oldPath, newPath) == 0 ? M_E_SUCCESS : M_E_ERROR;
}

int MC_fsFileAttribute(const char* name, MC_FileInfo* info, int /*access*/) {
    Path path;
    if (const int error = get_real_path(name, path)) {
        return error;
    }
    struct stat status {};
    // The size field has 32 bits, so a larger file is an error and `info` stays unchanged.
    if (stat(path, &status) != 0 || status.st_size > INT32_MAX) {
        return M_E_ERROR;
    }
    *info = {};
    // Directories count as readable whatever their mode; for other files the owner's bits decide.
    if (S_ISDIR(status.st_mode) || (status.st_mode & S_IRUSR)) {
        info->flags |= MC_FILE_READABLE;
    }
    if (status.st_mode & S_IWUSR) {
        info->flags |= MC_FILE_WRITABLE;
    }
    info->size = static_cast<int32_t>(status.st_size);
    return M_E_SUCCESS;
}

int replaceFile(const char* name, const void* data, size_t size) {
    if (isTooLong(name)) {
        return M_E_LONGNAME;
    }
    Path path;
    if (const int error = get_real_path(name, path)) {
        return error;
    }
    // The temporary file sits in the same directory because rename cannot cross file systems.
    // Until the rename succeeds the old file stays whole, so a failed write costs just the
    // temporary one.
    const std::string temporary = std::string(path) + ".tmp";
    if (!writeDurably(temporary.c_str(), data, size) || std::rename(temporary.c_str(), path) != 0) {
        unlink(temporary.c_str());
        return M_E_ERROR;
    }
    syncDirectoryOf(path);
    return M_E_SUCCESS;
}
