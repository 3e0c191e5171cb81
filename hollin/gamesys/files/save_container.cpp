#include "hollin/gamesys/files/save_container.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "hollin/gfx/random.h"
#include "hollin/platform/runtime/byte_reader.h"

namespace {

constexpr uint32_t kWordSize = 4;
constexpr uint32_t kClearSize = 2 * kWordSize;
constexpr uint32_t kHeaderSize = kClearSize + kHandsetNumberSize;
constexpr uint32_t kOverhead = kHeaderSize + kWordSize;

// Both belong to the file format: with other values, every existing save is damaged. The table is
// such that b ^ table[b & 15] differs for every byte b, so the checksum sees any one changed byte.
constexpr std::array<uint8_t, 16> kScrambleTable = {0x54, 0xCD, 0x25, 0x91, 0xEF, 0x7F, 0x03, 0xB7,
                                                    0x46, 0xD0, 0x8B, 0x33, 0xFA, 0x6E, 0xA3, 0x10};
constexpr int32_t kChecksumStartBound = 0xFFFFFF;

uint32_t clockSeed() {
    return static_cast<uint32_t>(MC_knlCurrentTime());
}

/// Runs the shared generator from a file's seed. Afterwards the game's luck must not follow from
/// it.
class BorrowedGenerator {
public:
    explicit BorrowedGenerator(uint32_t seed) { g_uiRandomNext = seed; }
    BorrowedGenerator(const BorrowedGenerator&) = delete;
    BorrowedGenerator& operator=(const BorrowedGenerator&) = delete;
    ~BorrowedGenerator() { g_uiRandomNext = clockSeed(); }
};

}  // namespace

ContainerResult CGsEncryptFile::Save(const void* data, const char* name, uint32_t size) {
    const bool written = SaveBegin(size) && WritePtr(data, size) && SaveEnd(name);
    return written ? CONTAINER_DONE : CONTAINER_WRITE_FAILED;
}

ContainerResult CGsEncryptFile::Load(void* data, const char* name, uint32_t size) {
    if (!IsExist(name)) {
        return CONTAINER_MISSING;
    }
    const bool loaded = LoadBegin(name) && ReadPtr(data, size);
    LoadEnd();
    return loaded ? CONTAINER_DONE : CONTAINER_DAMAGED;
}

bool CGsEncryptFile::SaveBegin(uint32_t payloadSize) {
    if (payloadSize > INT32_MAX - kOverhead) {
        return false;
    }
    m_image.assign(payloadSize + kOverhead, 0);
    m_cursor = 0;
    m_seed = clockSeed();
    readHandsetNumber(m_device);
    putWord(totalSize());
    putWord(m_seed);
    return WritePtr(m_device, sizeof m_device);
}

bool CGsEncryptFile::SaveEnd(const char* name) {
    if (m_image.empty()) {
        return false;
    }
    // A reader looks for the checksum at the very end, however much of the payload was written.
    m_cursor = totalSize() - kWordSize;
    CulCheckSum(m_image.data(), m_cursor);
    putWord(m_checksum);
    toggleScramble();
    const bool saved = CGsFile::Save(m_image.data(), name, totalSize());
    LoadEnd();
    return saved;
}

bool CGsEncryptFile::LoadBegin(const char* name, bool /*unused*/) {
    int size = 0;
    const KnlBuffer contents = LoadFile(name, &size);
    m_image.assign(contents.get(), contents.get() + size);
    if (!verifyImage(name)) {
        LoadEnd();
        return false;
    }
    m_cursor = kHeaderSize;
    return true;
}

bool CGsEncryptFile::verifyImage(const char* name) {
    ByteReader reader(m_image.data(), m_image.size());
    if (totalSize() < kOverhead || reader.u32() != totalSize()) {
        return false;
    }
    m_seed = reader.u32();
    toggleScramble();

    const uint32_t checkedSize = totalSize() - kWordSize;
    CulCheckSum(m_image.data(), checkedSize);
    reader.seek(checkedSize);
    if (reader.u32() != m_checksum) {
        if (name) {
            Delete(name);
        }
        return false;
    }
    return true;
}

bool CGsEncryptFile::CheckImage(const uint8_t* bytes, size_t size, uint32_t payloadSize) {
    m_image.assign(bytes, bytes + size);
    const bool sound = uint64_t{payloadSize} + kOverhead == size && verifyImage(nullptr);
    LoadEnd();
    return sound;
}

void CGsEncryptFile::LoadEnd() {
    m_image = std::vector<uint8_t>();
    m_cursor = 0;
}

bool CGsEncryptFile::hasRoomFor(uint32_t size) const {
    return uint64_t{m_cursor} + size + kWordSize <= totalSize();
}

bool CGsEncryptFile::WritePtr(const void* in, uint32_t size) {
    if (!hasRoomFor(size)) {
        return false;
    }
    std::copy_n(static_cast<const uint8_t*>(in), size, &m_image[m_cursor]);
    m_cursor += size;
    return true;
}

bool CGsEncryptFile::ReadPtr(void* out, uint32_t size) {
    if (!hasRoomFor(size)) {
        return false;
    }
    std::copy_n(&m_image[m_cursor], size, static_cast<uint8_t*>(out));
    m_cursor += size;
    return true;
}

void CGsEncryptFile::putWord(uint32_t value) {
    for (uint32_t i = 0; i < kWordSize; ++i) {
        m_image[m_cursor++] = static_cast<uint8_t>(value >> (8 * i));
    }
}

void CGsEncryptFile::toggleScramble() {
    ProtectVal(&m_image[kClearSize], totalSize() - kClearSize);
}

void CGsEncryptFile::ProtectVal(uint8_t* bytes, uint32_t size) const {
    const BorrowedGenerator generator(m_seed);
    for (uint32_t i = 0; i < size; ++i) {
        bytes[i] ^= kScrambleTable[Random(kScrambleTable.size())];
    }
}

void CGsEncryptFile::CulCheckSum(const uint8_t* bytes, uint32_t size) {
    const BorrowedGenerator generator(m_seed);
    auto sum = static_cast<uint32_t>(Random(kChecksumStartBound));
    for (uint32_t i = 0; i < size; ++i) {
        const uint32_t mixed = bytes[i] ^ kScrambleTable[bytes[i] % kScrambleTable.size()];
        sum = (sum >> 24) ^ mixed ^ (sum << 8);
    }
    m_checksum = sum;
}

void CGsEncryptFile::SetPhoneNum(const char* number) {
    std::fill_n(m_device, kHandsetNumberSize, '\0');
    std::string_view(number).copy(m_device, kHandsetNumberSize - 1);
}
