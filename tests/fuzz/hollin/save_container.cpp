// A save file as it is stored: its container's header, scrambled payload and checksum.
#include <filesystem>

#include "hollin/gamesys/files/save_container.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/hollin/hollin_world.h"

namespace {

constexpr char kFile[] = "fuzz.dat";
constexpr uint32_t kHeadAndTail = 4 + 4 + kHandsetNumberSize + 4;

/// The sample's bytes as the payload of a well-formed container.
std::vector<fuzz::Bytes> stored(const fuzz::Bytes& sample) {
    fuzz::HollinWorld& world = fuzz::HollinWorld::get();
    CGsEncryptFile().Save(sample.data(), kFile, static_cast<uint32_t>(sample.size()));
    return {support::readBytes(world.shell.privateFolder / kFile)};
}

}  // namespace

FUZZ_TARGET_SEEDED_BY(save_container, stored) {
    fuzz::HollinWorld::get().addFile(kFile, data, size);
    const uint32_t payload = size > kHeadAndTail ? static_cast<uint32_t>(size) - kHeadAndTail : 0;
    fuzz::Bytes whole(payload + 1);
    CGsEncryptFile().Load(whole.data(), kFile, payload);

    fuzz::HollinWorld::get().addFile(kFile, data, size);
    CGsEncryptFile file;
    if (file.LoadBegin(kFile)) {
        uint8_t piece[7] = {};
        while (file.ReadPtr(piece, sizeof piece)) {
        }
        file.ReadPtr(piece, 1);
        file.LoadEnd();
    }
}
