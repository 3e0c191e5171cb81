// Most of what these tests catch is seen by the sanitizers.
#include "hollin/gfx/blit/registry.h"
#include "hollin/gfx/blit/run_workers.h"
#include "hollin/gfx/image/palette/mpl.h"
#include "tests/hollin/gfx/image/image_fixture.h"
#include "tests/support/hollin/hollin_screen.h"

namespace {

using formats::Packing;

// Feeds cut and altered files to the loaders and uses whatever still loads, so that a bad read
// happens inside the test.
class DamagedFiles : public ImageFixture {
protected:
    struct Sample {
        const char* name;
        CGxPZDMgr* (*factory)();  ///< Null for an MPL.
        Bytes bytes;
    };

    // Registers the plain and the clipping copy routine before any sample is drawn.
    DamagedFiles() {
        SetZeroBlendFunc(DRAWOP_COPY, DrawOP_COPY_Compress_16, DrawOP_COPY_ClippingCompress_16);
    }

    // One small file for each layout, paired with the factory that reads it. They are kept tiny
    // because the tests load each of them again for every length or every byte.
    static std::vector<Sample> samples() {
        const formats::IndexedImage picture{3, 2, {0, 1, 0, 1, 0, 1}};
        const formats::RgbPalette rgb = {{1, 2, 3}, {4, 5, 6}};
        const auto zero = GXPZDMGR_PM_PARAM_ZEROEFFECTEX;
        const auto sprites = [](Packing packing) {
            formats::RunLengthPzd file = twoSprites();
            file.packing = packing;
            return file;
        };
        return {
            {"run-length", zero, pzd(twoSprites())},
            {"packed images", zero, pzd(sprites(Packing::EachImage))},
            {"packed body", zero, pzd(sprites(Packing::WholeBody))},
            {"own palette", zero, pzd(formats::RunLengthPzd{{}, {{picture, {1, 2}}}})},
            {"package", zero, formats::writePackage(formats::writePzd(twoSprites()))},
            {"8-bit", GXPZDMGR_PM_PARAM_NORMAL,
             pzd(formats::EightBitPzd{rgb, {{picture, {}, {1, 0}}}})},
            {"packed 8-bit", GXPZDMGR_PM_PARAM_EFFECT,
             pzd(formats::EightBitPzd{{}, {{picture, rgb}}, Packing::EachImage})},
            {"region", GXPZDMGR_PM_PARAM_REGION,
             pzd(formats::RegionPzd{rgb, picture, {{0, 0, 1, 1}, {1, 0, 2, 2}}})},
            {"whole palettes", nullptr, formats::writeMpl(std::vector{rgb, rgb}, true)},
            {"palette sets", nullptr,
             formats::writeMplSets(std::vector<formats::PaletteSet<uint16_t>>{
                 {0, {{{1}, {0}}, {{2}, {1}}}}, {1, {{{3}, {0}}, {{4, 5}, {1, 2}}}}})},
        };
    }

    /// Whether the file opens and every item in it loads. Whatever loads is used.
    bool loadsWhole(const Sample& sample, const Bytes& bytes, uint32_t source) {
        // The name is the same each time, so each call replaces the bytes of the call before.
        addFile("damaged", bytes);
        return sample.factory != nullptr ? loadsImages(sample, source) : loadsPalettes(source);
    }

private:
    // The loop is not skipped when opening fails: it runs for whatever count the manager then
    // reports, so a half-opened manager is exercised too.
    static bool loadsImages(const Sample& sample, uint32_t source) {
        const auto manager = Manager::Adopt(sample.factory());
        bool whole = manager->SetSource("damaged", source) && manager->Open();
        // 8-bit images yield no bitmap here even from a good file, so for them the DIB decides
        // whether the item loaded.
        const bool eightBit = (manager->GetKind() & kPzdTypeMask) == GXPZD_TYPE_8BIT;
        for (uint16_t index = 0; index < manager->GetCount(); ++index) {
            // The two flip codes send the load through the effect path as well as the plain
            // decoding.
            const Image image = load(manager, index, {EFFECT_FLIP_UD, EFFECT_FLIP_LR});
            if (image) {
                image->Draw(0, 0);
                // The bottom right pixel lies at the end of the image data, where short data would
                // show.
                image->GetPixel(image->GetWidth() - 1, image->GetHeight() - 1);
            }
            whole = whole && (eightBit ? manager->GetContainer()->GetDIB8(index) != nullptr
                                       : image.Get() != nullptr);
        }
        return whole;
    }

    // A file holds either whole palettes or sets, so one of the two getters is enough. Number 1
    // asks for the second palette of an image's set, and the sample gives both of its images two.
    static bool loadsPalettes(uint32_t source) {
        CGxMPL mpl;
        bool whole = mpl.SetSource("damaged", source) && mpl.Open();
        for (int index = 0; index < mpl.GetTotalContentsCount(); ++index) {
            CGxMPLParser& parser = *mpl.GetParser();
            // The getters stand before whole, so each index is still read after an earlier one has
            // failed.
            whole =
                (parser.GetChangeAllPalette(index) || parser.GetChangePalette(index, 1)) && whole;
        }
        return whole;
    }

    support::HollinScreen m_screen;
};

// Tries every prefix, from no bytes to the full file. The full length is included on purpose: it
// shows that the sample itself loads, without which the refusals would prove nothing.
TEST_F(DamagedFiles, NoTruncationLoadsAsGood) {
    for (const Sample& sample : samples()) {
        for (const uint32_t source :
             {GXPZX_SRC_RESOURCE, GXPZX_SRC_FILESTREAM, GXPZX_SRC_FILEMEMORY}) {
            for (size_t size = 0; size <= sample.bytes.size(); ++size) {
                const Bytes cut(sample.bytes.begin(), sample.bytes.begin() + size);
                EXPECT_EQ(loadsWhole(sample, cut, source), size == sample.bytes.size())
                    << sample.name << " cut to " << size;
            }
        }
    }
}

// A changed byte may give another valid file, or may equal the old byte, so no single result is
// expected. At least one refusal per sample shows that the changes do reach the checks.
TEST_F(DamagedFiles, NoChangedByteDoesHarm) {
    for (const Sample& sample : samples()) {
        int refused = 0;
        for (size_t at = 0; at < sample.bytes.size(); ++at) {
            for (const uint8_t value : {0x00, 0x02, 0x7F, 0xFF}) {
                Bytes changed = sample.bytes;
                changed[at] = value;
                refused += loadsWhole(sample, changed, GXPZX_SRC_RESOURCE) ? 0 : 1;
            }
        }
        EXPECT_GT(refused, 0) << sample.name;
    }
}

// Narrows image 0 from 3 pixels to 2 while its run codes still describe rows of 3. The file opens,
// since the codes are checked when an image is loaded, and image 1 is unaffected.
TEST_F(DamagedFiles, RunCodesThatDoNotFitTheImageAreRefused) {
    constexpr size_t kFirstWidthAt = 23;
    Bytes file = pzd(twoSprites());
    // Stops the test if the writer's layout moves and the offset no longer points at the width.
    ASSERT_EQ(file[kFirstWidthAt], 3);
    file[kFirstWidthAt] = 2;
    const Manager manager = open(GXPZDMGR_PM_PARAM_ZERO, file);
    EXPECT_FALSE(load(manager, 0));
    EXPECT_TRUE(load(manager, 1));
}

TEST_F(DamagedFiles, BodyThatDoesNotInflateFailsToOpen) {
    formats::RunLengthPzd contents = twoSprites();
    contents.packing = Packing::WholeBody;
    Bytes file = pzd(contents);
    // One flipped bit is enough to spoil the packed data. As the whole body is packed together,
    // the failure comes at Open and not at the load of an image.
    file.back() ^= 1;
    EXPECT_FALSE(prepare(GXPZDMGR_PM_PARAM_ZERO, file)->Open());
}

}  // namespace
