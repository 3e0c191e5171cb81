// The payload of one save block, which the first byte chooses. It is cut or filled with zeros to
// the block's size and stored in a well-formed container, so that what the blocks' own checks let
// through is what the game then uses.
#include <algorithm>
#include <filesystem>

#include "hollin/gamesys/files/save_container.h"
#include "tests/fuzz/hollin/hollin_world.h"
#include "tests/fuzz/hollin/saves.h"

namespace {

struct BlockFile {
    const char* name;
    size_t size;
};

constexpr BlockFile kBlocks[] = {
    {kOptionFile, sizeof(GameOption)},      {kMyLeagueFile, sizeof(MyLeagueBlock)},
    {kSeasonFile, sizeof(SeasonBlock)},     {kCupFile, sizeof(CupBlock)},
    {kDramaticFile, sizeof(DramaticBlock)}, {kNetworkFile, sizeof(NetworkBlock)},
    {kNoBackUpFile, sizeof(NoBackUpBlock)},
};

}  // namespace

FUZZ_TARGET(save_blocks) {
    if (size < 1) {
        return;
    }
    const BlockFile& block = kBlocks[data[0] % std::size(kBlocks)];
    CScSaveMgr& saves = fuzz::saveManager();
    std::filesystem::remove_all(fuzz::HollinWorld::get().shell.privateFolder);
    std::filesystem::create_directories(fuzz::HollinWorld::get().shell.privateFolder);

    fuzz::Bytes payload(data + 1, data + std::min(size, block.size + 1));
    payload.resize(block.size);
    CGsEncryptFile().Save(payload.data(), block.name, static_cast<uint32_t>(block.size));
    fuzz::useSaves(saves);
}
