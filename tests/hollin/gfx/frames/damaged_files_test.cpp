// A damaged file must neither crash nor load as good. The sanitizers see most of the former.
#include "tests/hollin/gfx/frames/sprite_scene.h"

namespace {

using formats::Bytes;
using formats::Part;

// Runs each test on plain and on compressed files. The builders make a small whole file, the tests
// cut it or change single bytes, and countItems() shows how much of the result can still be
// loaded.
class DamagedFiles : public SpriteScene, public testing::WithParamInterface<bool> {
protected:
    static bool compressed() { return GetParam(); }

    static formats::SpritePart frames() {
        formats::PzfFile file;
        file.compressed = compressed();
        file.add({{Part{}}, {{1, 2, 3, 4}}, {{5, 6, 7, 8}}});
        file.add({{Part{}.flippedUpDown(), Part{}.flippedLeftRight().with(DRAWCODE_RGB, 9)}});
        return writePzf(file);
    }

    static formats::SpritePart animations() {
        return formats::writePza({{{{0}}, {{1}, {0, 1, 2, 3, {4, 5}}}}, compressed()});
    }

    static Bytes package() {
        formats::RunLengthPzd images = imagesOf({{"ab", ".c"}});
        images.packing = compressed() ? formats::Packing::WholeBody : formats::Packing::None;
        return writePackage(writePzd(images), frames(), animations());
    }

    /// Loads and draws whatever can be had from the file, and counts it.
    int countItems(const Bytes& file, uint32_t sourceWord) {
        addFile("damaged", file);
        CGxPZxMgr sprites;
        sprites.SetParameter(GXPZD_TYPE_ZERO, GXPZDMGR_PM_PARAM_ZEROEFFECTEX,
                             GXPZFMGR_PM_PARAM_ZEROEFFECTEX);
        if (!sprites.SetSource("damaged", sourceWord) || !sprites.Open()) {
            return 0;
        }
        int count = 0;
        for (uint16_t i = 0; i < 2; ++i) {
            if (const auto frame = held(sprites.LoadFrame(i))) {
                // Drawing makes the frame use its parts and images, so bad numbers that loading
                // let through are reached too.
                frame->Draw(0, 0, DRAWOP_FLIP, FLIP_BOTH);
                ++count;
            }
            if (const auto ani = held(sprites.LoadAni(i))) {
                // A loaded animation has no clip of its own, so it is drawn through a copy that
                // gets one.
                CGxPZxAni(ani.Get(), true).Draw(0, 0);
                ++count;
            }
        }
        return count;
    }
};

TEST_P(DamagedFiles, EveryTruncationLosesAnItem) {
    const struct {
        Bytes bytes;
        uint32_t part;
        int items;
    } files[] = {
        {writeStandAlone(frames()), GXPZX_PART_PZF, 2},
        {writeStandAlone(animations()), GXPZX_PART_PZA, 2},
        {package(), GXPZX_PART_ALL, 4},
    };
    for (const auto& [bytes, part, items] : files) {
        for (const uint32_t source : {GXPZX_SRC_RESOURCE, GXPZX_SRC_FILESTREAM}) {
            // The whole file is checked first, otherwise the loop below could pass because nothing
            // ever loads.
            EXPECT_EQ(countItems(bytes, source | part), items);
            // The loop runs from the empty file to one that lacks its last byte. Each of them has
            // to lose at least one item, so the last byte matters too.
            for (auto end = bytes.begin(); end != bytes.end(); ++end) {
                EXPECT_LT(countItems({bytes.begin(), end}, source | part), items)
                    << end - bytes.begin() << " of " << bytes.size() << " bytes";
            }
        }
    }
}

TEST_P(DamagedFiles, NoChangedByteCrashes) {
    const Bytes whole = package();
    for (size_t position = 0; position < whole.size(); ++position) {
        // The values are zero, the largest signed byte and all bits set, which drive counts, sizes
        // and offsets to their extremes.
        for (const uint8_t value : {0x00, 0x7F, 0xFF}) {
            Bytes file = whole;
            file[position] = value;
            // The count is ignored because a changed byte may be harmless, such as one in a
            // coordinate; the test asks only that nothing crashes.
            countItems(file, GXPZX_SRC_RESOURCE | GXPZX_PART_ALL);
        }
    }
}

TEST_P(DamagedFiles, ABadHeaderOrBodyFailsToOpen) {
    const Bytes whole = writeStandAlone(frames());
    std::vector<std::pair<size_t, uint8_t>> changes = {
        {3, kPzfPackageVersion}, {4, whole[4] + 0x10}, {5, 0}};
    // Only a compressed file has an unpacked size. With 0x7F on top it claims about 2 GB, which
    // Open() has to refuse, just as it refuses a body whose last byte is wrong.
    if (compressed()) {
        constexpr size_t kTopByteOfUnpackedSize = 18;
        changes.emplace_back(kTopByteOfUnpackedSize, 0x7F);
        changes.emplace_back(whole.size() - 1, whole.back() + 1);
    }
    for (const auto& [position, value] : changes) {
        Bytes file = whole;
        file[position] = value;
        addFile("damaged", file);
        CGxPZFMgr manager;
        manager.SetSource("damaged", GXPZX_SRC_RESOURCE);
        EXPECT_FALSE(manager.Open()) << position;
        // After a failed Open() the manager has to answer null, not reach for a file it does not
        // have.
        EXPECT_EQ(manager.LoadFrame(0, nullptr), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(PlainAndCompressed, DamagedFiles, testing::Bool());

}  // namespace
