// Flat files in the application's private directory.
//
// Every call refuses a name that is not plain ("", ".", "..", or one with a "/") with
// `M_E_INVALID`, and one that makes the path too long with `M_E_LONGNAME`.
#pragma once

#include <cstddef>
#include <cstdint>

#include "hollin/platform/mc/error_codes.h"

enum MC_FileMode : int {
    MC_FILE_OPEN_READ = 1,
    MC_FILE_OPEN_WRITE = 2,  ///< Creates or truncates, as the next two do.
    MC_FILE_OPEN_TRUNCATE = 4,
    MC_FILE_OPEN_READ_WRITE = 8,
    MC_FILE_OPEN_APPEND = 32,
};

/// Where a file lies. Only the private directory exists on this platform.
enum MC_FileAccess : int {
    MC_DIR_PRIVATE = 1,
    MC_DIR_SHARED = 2,
    MC_DIR_SYSTEM = 3,
};

enum MC_FileOrigin : int {
    MC_FILE_SEEK_SET = 0,
    MC_FILE_SEEK_CUR = 1,
    MC_FILE_SEEK_END = 2,
};

enum MC_FileFlag : int32_t {
    MC_FILE_READABLE = 1,
    MC_FILE_WRITABLE = 2,
};

struct MC_FileInfo {
    int32_t flags = 0;
    int32_t reserved = 0;
    int32_t size = 0;
};

/// Returns a descriptor, 0 or more, that is never handed out again.
int MC_fsOpen(const char* name, int mode, int access);
/// `M_E_ERROR` when what was written could not be stored; the descriptor is gone either way.
int MC_fsClose(int fd);
/// Returns `size` only when all of it arrived; a short read gives `M_E_EOF` or `M_E_ERROR`.
int MC_fsRead(int fd, void* buffer, int size);
/// Returns the number of bytes written.
int MC_fsWrite(int fd, const void* buffer, int size);
/// Returns the new position.
int MC_fsSeek(int fd, int offset, int origin);

/// 0 when the file exists.
int MC_fsIsExist(const char* name, int access);
int MC_fsRemove(const char* name, int access);
/// Refuses a target that exists.
int MC_fsRename(const char* oldName, const char* newName, int access);
int MC_fsFileAttribute(const char* name, MC_FileInfo* info, int access);

/// Gives a private file these contents in one step: they are written to `name` + ".tmp", flushed
/// to the device and renamed. Whatever fails, and whenever the process dies, the file holds either
/// all of its old contents or all of the new. Returns 0 only for the new.
int replaceFile(const char* name, const void* data, size_t size);

constexpr int kReportedFileSpace = 20 * 1024 * 1024;
inline int MC_fsTotalSpace() {
    return kReportedFileSpace;
}
inline int MC_fsAvailable() {
    return kReportedFileSpace;
}

// There are no subdirectories on this platform.
inline int MC_fsMkDir(const char* /*name*/, int /*access*/) {
    return 0;
}
inline int MC_fsRmDir(const char* /*name*/, int /*access*/) {
    return 0;
}
inline int MC_fsList(const char* /*name*/, char* /*buffer*/, int /*size*/, int /*access*/) {
    return 0;
}
