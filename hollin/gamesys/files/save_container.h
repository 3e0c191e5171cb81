// The file format of every save block, little-endian:
//
//   u32 size of the file | u32 seed | 12 bytes of device field | payload | u32 checksum
//
// The checksum covers all that precedes it. Everything after the seed is then scrambled. This
// detects damage and discourages editing; it keeps no secret.
#pragma once

#include <cstdint>
#include <vector>

#include "hollin/gamesys/files/handset_number.h"
#include "hollin/gamesys/files/whole_files.h"

enum ContainerResult : int {
    CONTAINER_DONE = 1,
    CONTAINER_MISSING = -1,
    CONTAINER_WRITE_FAILED = -10,
    CONTAINER_DAMAGED = -100,
};

/// Saving and loading both borrow the shared random generator, and reseed it from the clock.
class CGsEncryptFile : public CGsFile {
public:
    ContainerResult Save(const void* data, const char* name, uint32_t size);
    /// Leaves `data` alone unless it succeeds. A file with a wrong checksum is deleted.
    ContainerResult Load(void* data, const char* name, uint32_t size);

    // The same in steps, for a payload in several pieces.
    bool SaveBegin(uint32_t payloadSize);
    bool SaveEnd(const char* name);
    bool LoadBegin(const char* name, bool unused = false);
    void LoadEnd();
    /// False, and nothing is copied, when the payload has fewer bytes left.
    bool WritePtr(const void* in, uint32_t size);
    bool ReadPtr(void* out, uint32_t size);

    /// Scrambles, or unscrambles, with the file's seed.
    void ProtectVal(uint8_t* bytes, uint32_t size) const;
    void CulCheckSum(const uint8_t* bytes, uint32_t size);
    void SetPhoneNum(const char* number);
    /// Whether `bytes` are a sound file of this format with a payload of `payloadSize` bytes.
    /// Nothing is written or deleted.
    bool CheckImage(const uint8_t* bytes, size_t size, uint32_t payloadSize);

private:
    uint32_t totalSize() const { return static_cast<uint32_t>(m_image.size()); }
    bool hasRoomFor(uint32_t size) const;
    void putWord(uint32_t value);
    void toggleScramble();
    /// A file with a wrong checksum is deleted, unless `name` is null.
    bool verifyImage(const char* name);

    uint32_t m_seed = 0;
    char m_device[kHandsetNumberSize] = {};
    uint32_t m_checksum = 0;
    uint32_t m_cursor = 0;
    std::vector<uint8_t> m_image;  ///< The whole file, from a `Begin` to its `End`.
};
