// A block of the byte compressor. Whatever unpacks is packed again and must unpack to the same
// bytes; so must the input itself, packed.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "hollin/gamesys/files/prefix_code.h"
#include "hollin/platform/mc/kernel.h"
#include "tests/fuzz/fuzz_target.h"

namespace {

fuzz::Bytes takeBlock(uint8_t* block, int size) {
    const KnlBuffer owned(block);
    return block != nullptr ? fuzz::Bytes(block, block + size) : fuzz::Bytes();
}

/// Packs and unpacks the bytes, and stops the run when they do not come back the same.
void roundTrip(const fuzz::Bytes& bytes) {
    if (bytes.empty()) {
        return;
    }
    int packedSize = 0;
    const fuzz::Bytes packed = takeBlock(
        EncodeHuff(bytes.data(), static_cast<int>(bytes.size()), &packedSize), packedSize);
    if (packed.empty()) {
        return;
    }
    int unpackedSize = -1;
    const fuzz::Bytes unpacked =
        takeBlock(DecodeHuff(packed.data(), packed.size(), &unpackedSize), unpackedSize);
    if (unpackedSize != static_cast<int>(bytes.size()) || unpacked != bytes) {
        std::fprintf(stderr, "%zu bytes packed into %d do not unpack to themselves\n", bytes.size(),
                     packedSize);
        std::abort();
    }
}

std::vector<fuzz::Bytes> packed(const fuzz::Bytes& sample) {
    int size = 0;
    fuzz::Bytes block =
        takeBlock(EncodeHuff(sample.data(), static_cast<int>(sample.size()), &size), size);
    return block.empty() ? std::vector<fuzz::Bytes>{} : std::vector<fuzz::Bytes>{block};
}

}  // namespace

FUZZ_TARGET_SEEDED_BY(compressor, packed) {
    int unpackedSize = 0;
    const fuzz::Bytes unpacked = takeBlock(DecodeHuff(data, size, &unpackedSize), unpackedSize);
    if (!unpacked.empty()) {
        roundTrip(unpacked);
    }
    roundTrip(fuzz::Bytes(data, data + size));
}
