// Whole-file operations in the private directory.
#pragma once

#include <cstdint>

#include "hollin/platform/mc/files.h"
#include "hollin/platform/mc/kernel.h"

/// `MC_fsOpen`, tried several times.
int GsFSOpen(const char* name, int mode, int access);
/// 0 for a missing file.
int GsFSFileSize(const char* name, int access = MC_DIR_PRIVATE);
bool GsIsExistFile(const char* name);

/// Every operation closes the file that it has opened, and is true when it did all of its work.
class CGsFile {
public:
    bool Load(void* buffer, const char* name, uint32_t size);
    /// Replaces the file in one step: after a failure it still holds what it held.
    static bool Save(const void* data, const char* name, uint32_t size);
    bool Append(const void* data, const char* name, uint32_t size);
    /// Null for a file that is missing, empty or not readable to its end. `size` may be null.
    KnlBuffer LoadFile(const char* name, int* size);

    static bool Delete(const char* name);
    static bool IsExist(const char* name) { return GsIsExistFile(name); }
    /// This platform keeps no such time, and answers 0.
    static int GetCreateTime(const char* name);
    static bool DeleteDirectory(const char* directory);

private:
    bool open(const char* name, MC_FileMode mode);

    int m_descriptor = -1;  ///< Of the last open.
};
