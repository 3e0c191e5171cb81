/*
 * Checks how frame files are decoded, refused and drawn. Small files, spelled out in bytes or
 * produced by the format writers, are opened by a manager, and the frames it loads are asked for
 * boxes, parts and indexes or drawn onto a recorder or the scene's screen. The hand-written bytes
 * tie reader and writer to one layout, which lets other tests use the writer for their input.
 * Where images are shared, the order of loading, closing, changing and releasing matters, since
 * reference counts decide what stays alive.
 */
#include <zlib.h>

#include <stdexcept>
#include <utility>

#include "hollin/gfx/frame/effect_frames.h"
#include "tests/hollin/gfx/frames/recording_image.h"
#include "tests/hollin/gfx/frames/sprite_scene.h"

namespace {

using formats::Bytes;
using formats::Part;
using formats::PzfFile;
using FrameFile = SpriteScene;

// clang-format off
const Bytes kHandWrittenFile = {
    'P', 'Z', 'F', 1, 0x00, 1, 0, 11, 0, 0, 0,  // Small boxes; one frame, at offset 11.
    1, 0x21,                                    // One part, two attack boxes, one damage box.
    0xFE, 1, 200, 4,  5, 6, 7, 8,  9, 0xF6, 11, 12,
    2, 1, 0xFD, 0xFF, 4, 0,                     // Image 258 at (-3, 4).
    2, 'g', 0x80, 0, 0, 0, 3,                   // Added with strength 128, and flipped.
};
// clang-format on

TEST_F(FrameFile, AHandWrittenFileIsWhatTheParserReadsAndTheWriterWrites) {
    const auto frames = open(GXPZFMGR_PM_PARAM_ZEROEFFECTEX(), kHandWrittenFile);
    const auto frame = held(frames->LoadFrame(0, nullptr));
    ASSERT_TRUE(frame);
    // Small boxes have signed positions but unsigned sizes: 0xFE reads as -2 and 0xF6 as -10,
    // while 200 stays 200.
    EXPECT_EQ(frame->GetBoundingBox(BOX_LIST_ATTACK, 0), makeRect(-2, 1, 200, 4));
    EXPECT_EQ(frame->GetBoundingBox(BOX_LIST_DAMAGE, 0), makeRect(9, -10, 11, 12));
    // Image numbers are little-endian, so the bytes 2, 1 give 2 + 1 * 256 = 258.
    EXPECT_EQ(frames->GetContainer()->GetImageIndex(0), 258);
    const FramePart& part = *GsPZxSubFrame(frame.Get(), 0);
    EXPECT_EQ(makePoint(part.x, part.y), makePoint(-3, 4));
    // The count byte of 2 counts codes, not bytes: 'g' is followed by a four-byte parameter and 3
    // by none, so the two codes take six bytes.
    EXPECT_EQ(part.codes, (Bytes{'g', 3}));
    EXPECT_EQ(part.drawParam, 0x80u);
    EXPECT_EQ(GsPZxSubFrame(frame.Get(), 1), nullptr);

    // The same frame goes through the writer and must give identical bytes, so a mistake shared by
    // reader and writer cannot go unnoticed.
    PzfFile file;
    file.boxKind = BOX_KIND_SMALL;
    file.add({{Part{258, -3, 4}.with(DRAWCODE_ADD, 0x80).flippedLeftRight()},
              {{-2, 1, 200, 4}, {5, 6, 7, 8}},
              {{9, -10, 11, 12}}});
    EXPECT_EQ(writeStandAlone(writePzf(file)), kHandWrittenFile);
}

/// A stand-alone file whose records follow its index table as one zlib body, packed here by zlib
/// itself rather than by our writers.
Bytes withPackedBody(Bytes head, const Bytes& body) {
    // compress needs the capacity in size and replaces it with the length it used, hence the bound
    // first and the resize afterwards.
    uLongf size = compressBound(body.size());
    Bytes packed(size);
    EXPECT_EQ(compress(packed.data(), &size, body.data(), body.size()), Z_OK);
    packed.resize(size);
    // The unpacked size comes before the packed one, each as four bytes with the lowest first. The
    // 15-byte frame body below starts with 15, 0, 0, 0.
    for (const uint32_t value : {static_cast<uint32_t>(body.size()), static_cast<uint32_t>(size)}) {
        for (int shift = 0; shift < 32; shift += 8) {
            head.push_back(static_cast<uint8_t>(value >> shift));
        }
    }
    head.insert(head.end(), packed.begin(), packed.end());
    return head;
}

// Offset 2 skips the two zero bytes of frame 0 in the unpacked body. In the plain file above,
// offset 11 counts from the start of the file instead, past its 11 bytes of header and index
// table.
TEST_F(FrameFile, HandWrittenCompressedFilesCountTheirOffsetsInTheUnpackedBody) {
    // clang-format off
    const Bytes frames = withPackedBody(
        {'P', 'Z', 'F', 1, 0x01, 2, 0, 0, 0, 0, 0, 2, 0, 0, 0},  // Small boxes; at 0 and 2.
        {0, 0,                                                   // Nothing.
         1, 0x10, 0xFF, 2, 3, 4,                                 // One part, one attack box.
         5, 0, 1, 0, 0xFE, 0xFF, 0});                            // Image 5 at (1, -2).
    const Bytes animations = withPackedBody(
        {'P', 'Z', 'A', 1, 0x01, 1, 0, 0, 0, 0, 0},
        {1, 3, 0, 2, 4, 0, 0, 0, 0});                            // Frame 3 for 2 ticks at (4, 0).
    // clang-format on
    for (const auto source : {GXPZX_SRC_RESOURCE, GXPZX_SRC_FILESTREAM}) {
        const auto pzf = open(new CGxZeroEffectExPZFMgr, frames, source);
        const auto empty = held(pzf->LoadFrame(0, nullptr));
        ASSERT_TRUE(empty);
        EXPECT_EQ(empty->partCount() + empty->GetTotalBoundingBoxCount(), 0);
        const auto frame = held(pzf->LoadFrame(1, nullptr));
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->GetBoundingBox(BOX_LIST_ATTACK, 0), makeRect(-1, 2, 3, 4));
        // Index 0 means the first part of frame 1 here, as that frame was loaded last and frame 0
        // has no parts.
        EXPECT_EQ(pzf->GetContainer()->GetImageIndex(0), 5);
        EXPECT_EQ(makePoint(frame->parts().at(0).x, frame->parts().at(0).y), makePoint(1, -2));

        const auto pza = open(new CGxPZAMgr, animations, source);
        pza->GetContainer()->SetKeepIndexes(true);
        // No frame manager is passed, so frame 3 need not exist: the delay, position and frame
        // number come from the animation file alone.
        const auto ani = held(pza->LoadAni(0, nullptr, nullptr));
        ASSERT_TRUE(ani);
        EXPECT_EQ(pza->GetContainer()->GetAniFrameIndex(0, 0), 3);
        EXPECT_EQ(ani->GetTotalDelayFrameCount(), 2);
        EXPECT_EQ(ani->entry(0)->x, 4);
    }
}

TEST_F(FrameFile, EveryBoxKindLoadsPlainOrCompressedFromEverySource) {
    // Neither -300 nor 600 fits the one-byte fields of small boxes, so a reader that used the
    // small layout for another kind would show up.
    const TGXRECT wide = {-300, 2, 600, 4};
    const struct {
        BoxKind kind;
        formats::Frame frame;
        int attackCount;
        TGXRECT unionBox;
        // A point is packed with y in the upper 16 bits and x in the lower: (-2, 3) becomes
        // 0x0003FFFE. Kinds without points expect 0.
        uint32_t secondPoint;
    } cases[] = {
        {BOX_KIND_ATTACK_ONLY, {{{0, 7}}, std::vector(17, wide)}, 17, wide, 0},
        {BOX_KIND_LARGE, {{{0, 7}}, {}, {wide, {0, 0, 1, 1}}}, 0, {-300, 0, 600, 6}, 0},
        {BOX_KIND_POINTS, {{{0, 7}}, {}, {}, {{1, 5}, {-2, 3}}}, 2, {-2, 3, 3, 2}, 0x0003FFFE},
    };
    for (const auto& expected : cases) {
        for (const bool compressed : {false, true}) {
            for (auto source : {GXPZX_SRC_RESOURCE, GXPZX_SRC_FILESTREAM, GXPZX_SRC_FILEMEMORY}) {
                // The empty frame in front gives the tested frame an offset other than that of the
                // first record.
                const PzfFile file{{{}, expected.frame}, expected.kind, compressed};
                const auto frames = open(new CGxPZFMgr, writePzf(file), source);
                CGxPZxFrame** table = frames->LoadFrameAll(nullptr);
                ASSERT_TRUE(table && table[0] && table[1]);
                EXPECT_FALSE(table[0]->IsExistBoundingBox());
                // Points count as attack boxes too, which is why the two points of the last case
                // expect 2.
                EXPECT_EQ(table[1]->GetBoundingBoxCount(BOX_LIST_ATTACK), expected.attackCount);
                // BOX_LIST_ALL gives the union, not the first box. The points (1, 5) and (-2, 3)
                // span x from -2 to 1 and y from 3 to 5, so {-2, 3, 3, 2}.
                EXPECT_EQ(table[1]->GetBoundingBox(BOX_LIST_ALL, 0), expected.unionBox);
                EXPECT_EQ(table[1]->GetReferencePoint(1), expected.secondPoint);
                EXPECT_EQ(table[1]->GetReferencePoint(2), 0u);
                EXPECT_EQ(table[1]->parts().at(0).x, 7);
            }
        }
    }
}

TEST_F(FrameFile, DrawCodesChooseTheOperationOnlyWhenTheFrameIsCopied) {
    const Part plain{0, 3, 4};
    // Each part is paired with the blit expected from Draw with DRAWOP_COPY and 5. With no code,
    // or just 'u', the caller's 5 passes through; where two codes have parameters, the later 'p'
    // wins; 'r' yields 1 whatever its 99 says. Flip codes do not move the part from (3, 4).
    const std::vector<std::pair<Part, Blit>> cases = {
        {plain, {3, 4, DRAWOP_COPY, 5}},
        {plain.with('u'), {3, 4, DRAWOP_COPY, 5}},
        {plain.blended(5).with('p', 0x1234), {3, 4, DRAWOP_RGBADD, 0x1234}},
        {plain.with('f', 9).flippedUpDown(), {3, 4, DRAWOP_BLEND, 9}},
        {plain.with('i', 2), {3, 4, DRAWOP_LIGHTEN, 2}},
        {plain.with('r', 99), {3, 4, DRAWOP_FX, 1}},
        {plain.with(127, 7), {3, 4, DRAWOP_VOID, 7}},
    };
    for (const auto& [part, expected] : cases) {
        // The two frames differ only in that the second has a box, so codes are checked on frames
        // with and without boxes.
        const PzfFile file{{{{part}}, {{part}, {{0, 0, 1, 1}}}}};
        const auto frames = open(new CGxZeroEffectExPZFMgr, writePzf(file));
        for (const uint16_t index : {0, 1}) {
            // Declared before the frame, the list is destroyed after it, so the recorder in the
            // frame never outlives what it writes to.
            Blits blits;
            const auto frame = held(frames->LoadFrame(index, nullptr));
            frame->setPartImage(0, new RecordingImage(blits));
            frame->Draw(0, 0, DRAWOP_COPY, 5);
            frame->Draw(0, 0, DRAWOP_GRAY, 8);
            // The recorder is 10 wide, so mirroring a part at x = 3 puts it at -(3 + 10) = -13.
            frame->Draw(0, 0, DRAWOP_FLIP, FLIP_LEFT_RIGHT);
            // DrawFast ignores the codes even for DRAWOP_COPY, so this blit keeps the caller's
            // operation and its 0.
            frame->DrawFast(0, 0, DRAWOP_COPY, 0);
            EXPECT_EQ(blits, (Blits{expected,
                                    {3, 4, DRAWOP_GRAY, 8},
                                    {-13, 4, DRAWOP_FLIP, FLIP_LEFT_RIGHT},
                                    {3, 4, DRAWOP_COPY, 0}}));
        }
    }
}

TEST_F(FrameFile, OnlyTheEffectFamiliesApplyCodesToImages) {
    const auto images = open(GXPZDMGR_PM_PARAM_ZEROEFFECT(), writePzd(imagesOf({{"ab"}})));
    PzfFile file{{{{Part{}.blended(4).flippedLeftRight()}}}};
    file.parameterised = false;
    const std::pair<CGxPZxMgr::FrameManagerFactory, const char*> cases[] = {
        {GXPZFMGR_PM_PARAM_ZERO, "ab"},
        {GXPZFMGR_PM_PARAM_EFFECT, "ba"},
        {GXPZFMGR_PM_PARAM_ZEROEFFECT, "ba"},
    };
    // One image set and one file serve all three factories, so the picture can differ only through
    // the frame manager: "ab" turns into "ba" where the flip code is applied.
    for (const auto& [factory, picture] : cases) {
        held(open(factory(), writePzf(file))->LoadFrame(0, images.Get()))->Draw(0, 0);
        EXPECT_EQ(takePicture(2, 1), Rows{picture});
    }
}

TEST_F(FrameFile, PartsBeyondTheCapacityLoadAndAreLogged) {
    const auto images = open(GXPZDMGR_PM_PARAM_ZERO(), writePzd(imagesOf({{"a"}, {"b"}})));
    PzfFile file;
    file.at(0).parts.resize(255);
    // Only the last of the 255 parts shows image 1, at x = 1, so the 'b' in the picture proves
    // that parts past the capacity are drawn.
    file.at(0).parts.back() = {1, 1, 0};
    held(open(new CGxPZFMgr, writePzf(file))->LoadFrame(0, images.Get()))->Draw(0, 0);

    EXPECT_EQ(takePicture(2, 1), Rows{"ab"});
    // The capacity is 100, so parts 100 to 254 log one message each, 155 in all. The second is
    // about part 101.
    ASSERT_EQ(m_log.size(), 155u);
    EXPECT_EQ(m_log[1],
              "::: CGxPZF::GetImageIndex( 101(100) ) - Buffer index number overflow! :::\r\n");
}

TEST_F(FrameFile, SkippedPartsOfEitherVersionEndWhereTheRecordDoes) {
    for (const uint8_t version : {kPzfVersion, kPzfPackageVersion}) {
        // Were the first part skipped short, its y would be taken for a count of 255 codes.
        PzfFile file{{{{Part{0, -1, -1}.blended(3), Part{}}, {{1, 2, 3, 4}}}}};
        // The layout written must match the version given to the manager below.
        file.severalImageFiles = version == kPzfPackageVersion;
        const auto frames = open(new CGxZeroEffectExPZFMgr(version), writePzf(file));
        // Called directly with two null arguments, the parser steps over both parts and keeps the
        // box, so the counts are 0 and 1.
        const auto frame =
            held(frames->GetContainer()->CreateParser()->DecodeFrameData(0, nullptr, nullptr));
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->partCount(), 0);
        EXPECT_EQ(frame->GetTotalBoundingBoxCount(), 1);
    }
}

TEST_F(FrameFile, AFrameIsDecodedOnceAndOutlivesItsManagers) {
    auto images = open(GXPZDMGR_PM_PARAM_ZERO(), writePzd(imagesOf({{"a"}})));
    auto frames = open(new CGxPZFMgr, formats::writePzf({{{{{0, 1, 0}, {9, 0, 0}}}}}));
    // This reference is kept as a bare pointer because ReleaseFrame gives it back below; the
    // second load returns the same frame and raises the count to 2.
    CGxPZxFrame* first = frames->LoadFrame(0, images.Get());
    const auto second = held(frames->LoadFrame(0, images.Get()));
    EXPECT_EQ(first, second.Get());
    EXPECT_EQ(second->GetRefCount(), 2);
    // The file has one frame, so index 1 is past the end. The missing image 9 in frame 0 did not
    // stop that frame from loading.
    EXPECT_EQ(frames->LoadFrame(1, images.Get()), nullptr);

    frames->ReleaseFrame(&first);
    frames.Reset();
    images.Reset();
    // Both managers are gone, so the frame's own reference must keep image 0 alive. The part
    // without an image is passed over.
    second->Draw(0, 0);
    EXPECT_EQ(takePicture(2, 1), Rows{".a"});
}

TEST_F(FrameFile, ChangingTheModuleHoldsTheNewImagesAndReleasesTheOld) {
    for (auto factory : {GXPZFMGR_PM_PARAM_ZERO, GXPZFMGR_PM_PARAM_ZEROEFFECTEX}) {
        const auto before = open(GXPZDMGR_PM_PARAM_ZERO(), writePzd(imagesOf({{"c"}, {"a"}})));
        auto after = open(GXPZDMGR_PM_PARAM_ZERO(), writePzd(imagesOf({{"c"}, {"b"}})));
        const auto frames = open(factory(), formats::writePzf({{{{{1}}}, {{{1}}}}}));
        const auto forgotten = held(frames->LoadFrame(0, before.Get()));
        // Frame 0 was loaded before this switch and frame 1 after it, so only frame 1 has the
        // image numbers that a change of module needs.
        frames->GetContainer()->SetKeepIndexes(true);
        const auto kept = held(frames->LoadFrame(1, before.Get()));
        // The file is closed first, so the changes below can use only what is in memory.
        frames->Close();

        frames->ChangeModuleAll(after.Get());
        frames->ChangeModule(1, after.Get());
        frames->ChangeModule(2, after.Get());
        // Frame 0 still holds the old image, while frame 1 has let go of it. The new image counts
        // 1 although frame 1 was changed twice, so a repeated change adds no reference.
        EXPECT_EQ(before->GetImage(1)->GetRefCount(), 1);
        EXPECT_EQ(after->GetImage(1)->GetRefCount(), 1);
        EXPECT_EQ(frames->GetContainer()->GetSubFrameIndex(1, 1), -1);
        EXPECT_EQ(frames->GetContainer()->GetSubFrameIndex(-1, 0), -1);

        // Frame 1 must now keep the new image alive by itself; the picture shows the old 'a'
        // beside the new 'b'.
        after.Reset();
        forgotten->Draw(0, 0);
        kept->Draw(1, 0);
        EXPECT_EQ(takePicture(2, 1), Rows{"ab"});
    }
}

TEST(FrameWriter, RefusesWhatTheFormatCannotHold) {
    // Each file breaks one limit: no frames, 256 parts for a one-byte count, 40000 for a signed
    // 16-bit x, 128 for a signed byte, 16 boxes for a four-bit count, and damage boxes or points
    // in a kind without room for them.
    const PzfFile files[] = {
        {},
        {{{std::vector<Part>(256)}}},
        {{{{Part{0, 40000, 0}}}}},
        {{{{}, {{128, 0, 1, 1}}}}, BOX_KIND_SMALL},
        {{{{}, std::vector<TGXRECT>(16)}}, BOX_KIND_SMALL},
        {{{{}, {}, {{0, 0, 1, 1}}}}, BOX_KIND_ATTACK_ONLY},
        {{{{}, {}, {}, {{0, 0}}}}, BOX_KIND_LARGE},
    };
    for (const PzfFile& file : files) {
        EXPECT_THROW(writePzf(file), std::invalid_argument);
    }
}

}  // namespace
