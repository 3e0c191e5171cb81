// The tables that are filled when the library loads, in part from what the sample builder wrote.
#include <iterator>

#include "ksr/engine/foundation/strings/ns_string.h"
#include "ksr/game/shell/catalogue/catalogue.h"
#include "ksr/game/shell/catalogue/ksr_resource_mgr.h"
#include "ksr/game/shell/catalogue/level_list.h"

namespace {

/// Null for a row that is no picture.
constexpr const unichar* kDescriptions[] = {
#include "ksr/picture_descriptions.inc"
};
// Descriptions are looked up by resource id, so the included list needs one entry for each row,
// nulls too; a wrong count stops the build.
static_assert(std::size(kDescriptions) == kResourceCount);

constexpr const unichar* kLevelDigests[] = {
#include "ksr/level_digests.inc"
};
static_assert(std::size(kLevelDigests) == kLevelCount);

// Widens char by char, which is right for ASCII alone: a multi-byte UTF-8 character would become
// several wrong ones.
NSString* constantFileName(const std::string& ascii) {
    return constantString(std::u32string(ascii.begin(), ascii.end()));
}

// The entry type comes from makeEntry(0), which decltype never runs. It must be
// default-constructible, since the array exists before the loop fills it.
template <int Count, class MakeEntry>
auto makeTable(MakeEntry makeEntry) {
    std::array<decltype(makeEntry(0)), Count> table{};
    for (int index = 0; index < Count; ++index) {
        table[index] = makeEntry(index);
    }
    return table;
}

}  // namespace

// Filled during static initialisation, so a static initialiser in another source file can't count
// on finding the entries.
const std::array<ResEntry, kResourceCount> RES_DATA = makeTable<kResourceCount>([](int id) {
    const CatalogueRow& row = resourceCatalogue()[id];
    NSString* info = kDescriptions[id] != nullptr ? constantString(kDescriptions[id]) : nullptr;
    return ResEntry{constantFileName(row.file), row.type, info};
});

// Splits the flat index into box and place, both from 0: index kLevelsPerBox + 2 gives box 1,
// level 2.
const std::array<NSString*, kLevelCount> LEVEL_NAMES = makeTable<kLevelCount>([](int index) {
    return constantFileName(levelFileName(index / kLevelsPerBox, index % kLevelsPerBox));
});

const std::array<NSString*, kLevelCount> LEVEL_HASHES =
    makeTable<kLevelCount>([](int index) { return constantString(kLevelDigests[index]); });
