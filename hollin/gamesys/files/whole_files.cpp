#include "hollin/gamesys/files/whole_files.h"

#include <cstring>
#include <string>

namespace {

constexpr int kOpenAttempts = 10;
constexpr int kListingSize = 1023;

MC_FileInfo attributesOf(const char* name, int access) {
    MC_FileInfo info;
    return MC_fsFileAttribute(name, &info, access) == M_E_SUCCESS ? info : MC_FileInfo{};
}

}  // namespace

int GsFSOpen(const char* name, int mode, int access) {
    int result = M_E_ERROR;
    for (int attempt = 0; attempt < kOpenAttempts && result < 0; ++attempt) {
        result = MC_fsOpen(name, mode, access);
    }
    return result;
}

int GsFSFileSize(const char* name, int access) {
    return attributesOf(name, access).size;
}

bool GsIsExistFile(const char* name) {
    return MC_fsIsExist(name, MC_DIR_PRIVATE) == M_E_SUCCESS;
}

bool CGsFile::open(const char* name, MC_FileMode mode) {
    m_descriptor = GsFSOpen(name, mode, MC_DIR_PRIVATE);
    return m_descriptor >= 0;
}

bool CGsFile::Load(void* buffer, const char* name, uint32_t size) {
    if (size > INT32_MAX || !open(name, MC_FILE_OPEN_READ)) {
        return false;
    }
    const int count = static_cast<int>(size);
    const bool whole = MC_fsRead(m_descriptor, buffer, count) == count;
    MC_fsClose(m_descriptor);
    return whole;
}

bool CGsFile::Save(const void* data, const char* name, uint32_t size) {
    return replaceFile(name, data, size) == M_E_SUCCESS;
}

bool CGsFile::Append(const void* data, const char* name, uint32_t size) {
    if (size > INT32_MAX || !open(name, MC_FILE_OPEN_APPEND)) {
        return false;
    }
    const int count = static_cast<int>(size);
    MC_fsSeek(m_descriptor, 0, MC_FILE_SEEK_END);
    const bool whole = MC_fsWrite(m_descriptor, data, count) == count;
    return MC_fsClose(m_descriptor) == M_E_SUCCESS && whole;
}

KnlBuffer CGsFile::LoadFile(const char* name, int* size) {
    const int fileSize = GsFSFileSize(name);
    if (fileSize == 0) {
        return nullptr;
    }
    KnlBuffer contents(static_cast<uint8_t*>(MC_knlCalloc(static_cast<size_t>(fileSize))));
    if (!contents || !Load(contents.get(), name, static_cast<uint32_t>(fileSize))) {
        return nullptr;
    }
    if (size) {
        *size = fileSize;
    }
    return contents;
}

bool CGsFile::Delete(const char* name) {
    return MC_fsRemove(name, MC_DIR_PRIVATE) == M_E_SUCCESS;
}

int CGsFile::GetCreateTime(const char* name) {
    return attributesOf(name, MC_DIR_PRIVATE).reserved;
}

bool CGsFile::DeleteDirectory(const char* directory) {
    char names[kListingSize + 2] = {};  // A full listing still ends with an empty name.
    if (MC_fsList(directory, names, kListingSize, MC_DIR_PRIVATE) < 0) {
        return false;
    }
    for (const char* name = names; *name != '\0'; name += std::strlen(name) + 1) {
        Delete((std::string(directory) + '/' + name).c_str());
    }
    return MC_fsRmDir(directory, MC_DIR_PRIVATE) == M_E_SUCCESS;
}
