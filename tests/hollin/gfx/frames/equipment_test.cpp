/*
 * Checks characters whose frames are dressed with pieces taken from separate image modules. The
 * fixture writes an equipment file, frames, animations and two modules, and names the sources. A
 * test then opens the manager, chooses a piece per attribute and updates the frames, and dress()
 * returns the picture. Sources and modules have to be set before Open(), and a chosen piece shows
 * only after an update.
 */
#include <algorithm>
#include <iterator>

#include "formats/eid_writer.h"
#include "formats/mpl_writer.h"
#include "hollin/gfx/equipment/equipment_manager.h"
#include "tests/hollin/gfx/frames/sprite_scene.h"

namespace {

using formats::Bytes;

enum Attribute { kBody, kHat };
// These are the module numbers by which the pieces in the file name their images, the 7 and 9 in
// its last rows.
constexpr uint8_t kBodies = 7;
constexpr uint8_t kHats = 9;

// clang-format off
const Bytes kHandWrittenFile = {
    'E', 'I', 'D', 1, 2, 2, 1, 2,  // Two attributes and two frames; one body and two hats.
    20, 0, 0, 0, 24, 0, 0, 0, 60, 0, 0, 0,
    0, 1,  1, 0,                   // The hat is in front in the first frame, behind in the second.
    0, 0, 0, 0, 0, 0,  1, 0, 1, 0, 0, 0,  2, 0, 0xFF, 0xFF, 0, 0,
    0, 0, 0, 0, 0, 0,  1, 0, 1, 0, 0, 0,  0xFF, 0xFF, 0, 0, 0, 0,
    3, 0,
    1,  0, 0, 7, 0, 0,
    1,  0, 0, 9, 0, 0,
    2,  1, 0, 9, 3, 1,  0, 0, 8, 0, 0,  // The second part's module does not exist.
};
// clang-format on

class Equipment : public SpriteScene {
protected:
    // Only the bodies are registered here. Tests that need hats add that module themselves, so
    // that some can open without it or with a palette.
    Equipment() {
        addFile("knight.eid", kHandWrittenFile);
        addFile("knight.pzf", formats::writePzf({{{}, {{{}}, {{1, 2, 3, 4}}}}}));
        addFile("knight.pza", formats::writePza({{formats::evenlyTimed({0, 1, 0}, 1)}}));
        addFile("bodies.pzd", writePzd(imagesOf({{"aa"}})));
        addFile("hats.pzd", writePzd(imagesOf({{"bb"}, {"c"}})));
        setSources();
        m_knight.SetEquipModuleResource(kBodies, "bodies.pzd", GXPZX_SRC_RESOURCE, GXPZD_KIND_ZERO);
    }

    void setSources() {
        m_knight.SetSource("knight.eid", GXPZX_SRC_FILESTREAM);
        m_knight.SetCharFrameResource("knight.pzf", GXPZX_SRC_RESOURCE);
        m_knight.SetCharAniResource("knight.pza", GXPZX_SRC_RESOURCE);
    }

    // Hands over a ready image manager in place of a file name, and does so before Open().
    bool openWithHats() {
        const auto hats = held(GXPZDMGR_PM_PARAM_ZERO());
        hats->SetSource("hats.pzd", GXPZX_SRC_RESOURCE);
        return m_knight.SetEquipModuleResourceEx(kHats, hats.Get()) && m_knight.Open();
    }

    /// Both frames, the second below the first.
    Rows dress(int body, int hat) {
        // Choosing a piece draws nothing yet. UpdateAniEquipmentAll() puts the chosen pieces into
        // the frames the animations use.
        m_knight.SetEquipment(kBody, body);
        m_knight.SetEquipment(kHat, hat);
        m_knight.UpdateAniEquipmentAll(
            m_knight.GetAniMgr()->LoadAniAll(m_knight.GetFrameMgr(), nullptr));
        frame(0).Draw(0, 0);
        frame(1).DrawFast(0, 2);
        return takePicture(3, 3);
    }

    CGxPZxEquipFrame& frame(int index) {
        // The cast to a reference throws if the frame manager made frames of another class, so a
        // wrong set-up fails at once.
        return dynamic_cast<CGxPZxEquipFrame&>(*m_knight.GetFrameMgr()->GetFrame(index));
    }

    CGxEIDMgr m_knight;
};

TEST(EquipmentWriter, WritesTheHandWrittenFile) {
    formats::EidFile file;
    file.depthOrders = {{kBody, kHat}, {kHat, kBody}};
    file.attributes = {{{{0}, {0}}}, {{{1, 1, 0}, {1, 1, 0}}, {{2, -1, 0}, {}}}};
    file.pieceImages = {{{kBodies, 0}}, {{kHats, 0}}, {{kHats, 1, 3, 1}, {8, 0}}};
    EXPECT_EQ(writeStandAlone(writeEid(file)), kHandWrittenFile);
}

TEST_F(Equipment, EachFrameDrawsTheChosenPiecesInItsOwnOrder) {
    ASSERT_TRUE(openWithHats());
    // The body "aa" starts at column 0 and the hat "bb" at column 1, so they overlap in the
    // middle. The hat wins there in the first frame and the body in the second.
    EXPECT_EQ(dress(0, 0), (Rows{"abb", "...", "aab"}));
    EXPECT_EQ(frame(0).rect(), makeRect(0, 0, 3, 1));

    // A dressed frame stays as it is until it is updated by itself.
    EXPECT_EQ(dress(0, kNoPiece), (Rows{"abb", "...", "aab"}));
    // Only frame 1 is updated, so only the lower row loses its hat.
    m_knight.UpdateFrameEquipment(m_knight.GetAniMgr()->GetAni(0)->entry(0), 1);
    EXPECT_EQ(dress(0, kNoPiece), (Rows{"abb", "...", "aa."}));

    m_knight.ForceDeleteEquipmentAll();
    // In the first frame the hat is at (-1, 0) and its image at (3, 1), which puts "c" at (2, 1).
    // Its second part names a module that does not exist and is skipped. In the second frame this
    // hat has no piece.
    EXPECT_EQ(dress(kNoPiece, 1), (Rows{"...", "..c", "..."}));
    EXPECT_EQ(frame(1).equipmentCount(), 0);
    int x = 10;
    int y = 20;
    frame(0).GetFrameScreenPos(x, y);
    EXPECT_EQ(makePoint(x, y), makePoint(12, 21));
}

TEST_F(Equipment, PiecesAreCachedAndTheirIndexesChecked) {
    ASSERT_TRUE(openWithHats());
    const auto hat = held(m_knight.LoadEquipment(0, kHat, 0));
    EXPECT_EQ(held(m_knight.LoadEquipment(0, kHat, 0)).Get(), hat.Get());
    // The one extra reference is the cache's. The second load above gave back the same object and
    // released its own reference.
    EXPECT_EQ(hat->GetRefCount(), 1);
    // FindEquipment() only looks in the cache, and nothing has loaded this piece yet.
    EXPECT_EQ(m_knight.FindEquipment(1, kHat, 0), nullptr);

    // The rows try frames, attributes and pieces just outside their ranges. The last is in range,
    // but the file marks it as having no piece.
    const int missing[][3] = {{2, kBody, 0}, {-1, kBody, 0}, {0, 2, 0},
                              {0, kBody, 1}, {0, kHat, -1},  {1, kHat, 1}};
    for (const auto& [frame, attribute, piece] : missing) {
        EXPECT_EQ(m_knight.LoadEquipment(frame, attribute, piece), nullptr);
    }
    EXPECT_FALSE(m_knight.SetEquipment(2, 0));
    m_knight.Close();
    EXPECT_FALSE(m_knight.SetEquipment(kBody, 0));
    EXPECT_EQ(m_knight.LoadEquipment(0, kBody, 0), nullptr);
}

TEST_F(Equipment, APieceWithoutImagesMeasuresInsideOut) {
    ASSERT_TRUE(m_knight.Open());
    std::array<int, 4> rect{};
    // The hats module is not registered, so no image narrows the starting values: the minimum
    // stays 99999 and the size is -99999 - 99999 = -199998.
    held(m_knight.LoadEquipment(0, kHat, 0))->CalcEquipRect(rect[0], rect[1], rect[2], rect[3]);
    EXPECT_THAT(rect, testing::ElementsAre(99999, 99999, -199998, -199998));
}

TEST_F(Equipment, APaletteModuleNeedsItsPalettesAndOpensInTheChosenOne) {
    addFile("hats.mpl", formats::writeMpl(std::vector<formats::Palette565>{{'w', 'x', 'y'}}));
    EXPECT_FALSE(m_knight.SetEquipModuleResource(kHats, "hats.pzd", 0, GXPZD_KIND_ZEROEFFECT));
    // The bodies were registered without palettes, so there is none to choose.
    EXPECT_FALSE(m_knight.SetMPLPalette(kBodies, 0));
    m_knight.SetEquipModuleResource(kHats, "hats.pzd", GXPZX_SRC_RESOURCE, GXPZD_KIND_ZEROPAL);
    // A palette module without a palette source makes Open() fail, and the frame file must not be
    // left open behind it.
    EXPECT_FALSE(m_knight.Open());
    EXPECT_FALSE(m_knight.GetFrameMgr()->IsOpen());

    setSources();
    m_knight.ClearEquipModuleResource();
    // With no modules at all Open() fails too, but the sources stay set and need not be given
    // again below.
    EXPECT_FALSE(m_knight.Open());
    m_knight.SetEquipModuleResource(kHats, "hats.pzd", GXPZX_SRC_RESOURCE, GXPZD_KIND_ZEROPAL);
    EXPECT_TRUE(m_knight.SetMPLSource(kHats, "hats.mpl", GXPZX_SRC_RESOURCE));
    EXPECT_TRUE(m_knight.SetMPLPalette(kHats, 0));
    ASSERT_TRUE(m_knight.Open());
    // The bodies were cleared along with the other modules, so only the hat is drawn, with "b"
    // shown as the palette's second colour, "x".
    EXPECT_EQ(dress(0, 0), (Rows{".xx", "...", ".xx"}));
}

TEST_F(Equipment, APackageIsNoEquipmentFile) {
    // All four offsets point just past the 20-byte header, where the body of a valid equipment
    // file follows. It has to be refused for being a package.
    Bytes package = {'P', 'Z', 'X', 1, 20, 0, 0, 0, 20, 0, 0, 0, 20, 0, 0, 0, 20, 0, 0, 0};
    std::copy(kHandWrittenFile.begin() + 4, kHandWrittenFile.end(), std::back_inserter(package));
    addFile("knight.eid", package);
    EXPECT_FALSE(m_knight.Open());
}

TEST_F(Equipment, ADamagedDepthRowAddsNoMorePiecesThanWereChosen) {
    Bytes file = kHandWrittenFile;
    // Written over the depth rows at offset 20. The first frame names the hat twice and the second
    // names attribute 200, which does not exist; both must end up with one hat.
    const Bytes rows = {kHat, kHat, 200, kHat};
    std::copy(rows.begin(), rows.end(), file.begin() + 20);
    addFile("knight.eid", file);
    ASSERT_TRUE(openWithHats());
    EXPECT_EQ(dress(kNoPiece, 0), (Rows{".bb", "...", ".bb"}));
    EXPECT_EQ(frame(0).equipmentCount(), 1);
}

TEST_F(Equipment, NoTruncatedFileYieldsItsLastPiece) {
    // The size runs up to the whole file, which is the one case where the piece must be found. Hat
    // 1 is stored last, so any cut damages it.
    for (size_t size = 0; size <= kHandWrittenFile.size(); ++size) {
        addFile("knight.eid", Bytes(kHandWrittenFile.begin(), kHandWrittenFile.begin() + size));
        for (const auto source : {GXPZX_SRC_RESOURCE, GXPZX_SRC_FILESTREAM}) {
            // Without this, a piece cached in an earlier round would be found and hide the
            // failure.
            m_knight.ForceDeleteEquipmentAll();
            m_knight.SetSource("knight.eid", source);
            if (m_knight.Open()) {
                dress(0, 1);
            }
            EXPECT_EQ(m_knight.FindEquipment(0, kHat, 1) != nullptr,
                      size == kHandWrittenFile.size())
                << size;
        }
    }
}

}  // namespace
