/*
 * Fetches whole files from the assets or the private directory and unpacks those whose name marks
 * them as packed. Both loaders end in `unpackByName`, which calls `unpackTableFile`; that tries
 * zlib first and then a plain copy of a stored block. Sizes travel with the buffers, and a null
 * buffer goes with a size of 0.
 */
#include "hollin/gamesys/data/table_files.h"

#include <cstring>

#include "hollin/gamesys/files/whole_files.h"
#include "hollin/platform/runtime/byte_reader.h"
#include "hollin/platform/runtime/resources.h"

namespace {

// Around the bytes of a single stored block: the zlib and block headers, and the check value.
constexpr size_t kStoredHeaderSize = 7;
constexpr size_t kStoredTrailerSize = 4;

/// For a blob that zlib refuses, such as one that was edited in place and has a stale check value.
KnlBuffer copyStoredBlock(ByteReader blob, int* size) {
    blob.skip(sizeof(uint32_t));
    const uint32_t unpackedSize = blob.u32();
    blob.skip(kStoredHeaderSize);
    const uint8_t* stored = blob.bytes(unpackedSize);
    // Exactly the check value must be left over, so a 100-byte table needs a blob of 4 + 4 + 7 +
    // 100 + 4 = 119 bytes. Memory is asked for only after this holds; the check value itself is
    // not compared.
    const bool wellFormed = stored && blob.remaining() == kStoredTrailerSize;
    KnlBuffer copy(wellFormed ? static_cast<uint8_t*>(MC_knlCalloc(unpackedSize)) : nullptr);
    *size = copy ? static_cast<int>(unpackedSize) : 0;
    if (copy) {
        std::memcpy(copy.get(), stored, unpackedSize);
    }
    return copy;
}

KnlBuffer unpackByName(const char* name, KnlBuffer file, int fileSize, int* size) {
    if (file && std::strstr(name, ".zt1")) {
        // `fileSize` goes in as the packed size and comes back as the unpacked one.
        file = unpackTableFile(file.get(), &fileSize);
    }
    if (size) {
        *size = file ? fileSize : 0;
    }
    return file;
}

}  // namespace

KnlBuffer unpackTableFile(const uint8_t* blob, int* size) {
    // Saved first because `*size` is also the output, and the second attempt still needs the
    // blob's own size.
    const auto blobSize = static_cast<size_t>(*size);
    KnlBuffer table(GxUncompressZT1(blob, blobSize, size));
    return table ? std::move(table) : copyStoredBlock(ByteReader(blob, blobSize), size);
}

KnlBuffer GsLoadResource(const char* name, int* size) {
    int fileSize = 0;
    KnlBuffer file(GcxLoadResData(name, &fileSize));
    return unpackByName(name, std::move(file), fileSize, size);
}

KnlBuffer GsLoadFile(const char* name, int* size) {
    int fileSize = 0;
    KnlBuffer file = CGsFile().LoadFile(name, &fileSize);
    return unpackByName(name, std::move(file), fileSize, size);
}

bool GsIsExistResource(const char* name, int* size) {
    int length = 0;
    // An id of 0 counts as found; only negative results mean that there is no such asset.
    const bool exists = GcxGetResourceID(name, &length) >= 0;
    if (size) {
        *size = exists ? length : 0;
    }
    return exists;
}

bool readTableMagic(ByteReader& reader, std::string_view magic) {
    const uint8_t* bytes = reader.bytes(magic.size());
    // The null test covers a file too short to hold the letters.
    return bytes && std::memcmp(bytes, magic.data(), magic.size()) == 0;
}

std::vector<uint8_t> terminatedImage(const uint8_t* data, int size) {
    // The vector starts as zeros and the copy leaves its last byte alone: 20 bytes of data give
    // 21, with a zero at index 20.
    std::vector<uint8_t> image(static_cast<size_t>(size) + 1);
    std::memcpy(image.data(), data, static_cast<size_t>(size));
    return image;
}
