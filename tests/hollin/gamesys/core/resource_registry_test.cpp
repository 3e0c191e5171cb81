/*
 * Checks which resource files the registry holds in each menu state. The fixture registers a small
 * asset under every handle's file name, then sets the menu state and calls INIT_REQUIRE_RES, as a
 * change of screen would. Tests look at the files read or at the handles that are loaded
 * afterwards. Edited names and private tables are checked through the same route.
 */
#include "hollin/gamesys/data/resource_registry.h"

#include <gmock/gmock.h>

#include "formats/mpl_writer.h"
#include "formats/pza_writer.h"
#include "formats/pzf_writer.h"
#include "formats/table_writer.h"
#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/files/whole_files.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/gfx/image/palette/palette_switcher.h"
#include "tests/hollin/gamesys/core/plain_sprites.h"
#include "tests/support/hollin/hollin_services.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The two rows carry the same text, so a test can change one and still recognise the stock value.
formats::Bytes namesTable(const std::string& name) {
    return formats::writeGxl({{formats::textColumn(16)}, {{name}, {name}}});
}

class ResourceRegistry : public testing::Test {
protected:
    ResourceRegistry() {
        const formats::Bytes package = formats::writePackage(
            plainImages({{1, 1, 0x1111}}), formats::writePzf({{{{{}}}}}),
            formats::writePza({{formats::evenlyTimed({0}, 1), formats::evenlyTimed({0}, 1)}}));
        for (int i = 0; i < kResHandleCount; ++i) {
            // The order must match the numbers that GetType returns, because they index this
            // array.
            const formats::Bytes files[] = {
                package, formats::writeZt1(formats::writeGst({"text"})),
                formats::writeZt1(namesTable("stock")),
                formats::writeMpl(std::vector<formats::Palette565>{{0x2222}})};
            shell.addAsset(ResFileName[i], files[CScResMgr::GetType(static_cast<eResHandle>(i))]);
        }
    }

    /// The files that are read for it.
    std::vector<std::string> enter(int state) {
        // Clearing first limits the result to the reads of this one change of state.
        shell.assetsRead.clear();
        CSStatic::MENU_STATE_ = state;
        registry.INIT_REQUIRE_RES();
        return shell.assetsRead;
    }

    // Handles 2 to 11, 46, 49 and 51 must be loaded in any state, and a missing one fails the test
    // here. The others are returned in ascending order, which is why the expected lists are
    // sorted.
    std::vector<int> loadedBeyondTheCommonOnes() const {
        std::vector<int> handles;
        for (int i = 0; i < kResHandleCount; ++i) {
            const auto h = static_cast<eResHandle>(i);
            // A handle's type decides which getter can answer, so the four are tried in turn.
            const bool loaded = registry.GetPzx(h) || registry.GetXLS(h) || registry.GetXLL(h) ||
                                registry.GetPal(h);
            if ((i >= 2 && i <= 11) || i == 46 || i == 49 || i == 51) {
                EXPECT_TRUE(loaded) << i;
            } else if (loaded) {
                handles.push_back(i);
            }
        }
        return handles;
    }

    support::HollinShell shell;
    support::HollinServices services{shell};
    CScResMgr& registry = CScResMgr::instance();
};

// The states run one after another on the same registry, so this also checks releasing: state 3
// needs handles 23 and 24, and state 4 must have dropped them.
TEST_F(ResourceRegistry, HoldsExactlyWhatEachGroupOfScreensNeeds) {
    const std::pair<std::vector<int>, std::vector<int>> groups[] = {
        {{0, 45, 69, 74, 79}, {}},
        {{1}, {25}},
        {{3}, {1, 23, 24, 25, 58}},
        {{4, 13}, {0, 1, 27, 36}},
        {{14, 29, 73}, {0,  12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                        26, 27, 35, 40, 41, 42, 43, 45, 50, 52, 53, 57}},
        {{30, 44, 71, 72},
         {0, 20, 21, 22, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 40, 41, 42, 48, 54, 55, 56}},
        {{50, 55}, {0, 37, 38}},
        {{56, 58}, {39}},
        {{59, 63, 70, 77}, {1, 37, 44, 58, 59}},
        {{64}, {27, 47}},
        {{65, 68}, {1}}};
    for (const auto& [states, handles] : groups) {
        for (const int state : states) {
            enter(state);
            EXPECT_EQ(loadedBeyondTheCommonOnes(), handles) << "state " << state;
        }
    }
}

TEST_F(ResourceRegistry, ReadsOnlyWhatIsNewAndDoesNotRetryAFailure) {
    shell.hideAsset("MainMenu_2.pzx");
    enter(MenuState::MAIN_TITLE);
    // The main menu needs five files beyond the common ones. One is already there from the title
    // and one is hidden, which leaves three reads.
    EXPECT_THAT(enter(MenuState::MAIN_MAINMENU),
                ElementsAre("Main_SubMenu.pzx", "MainMenu.pzx", "StrTipBar.zt1"));
    shell.assetsMissed.clear();
    // The hidden file is neither read nor missed again, so the failed attempt is remembered.
    EXPECT_THAT(enter(MenuState::MAIN_MAINMENU), IsEmpty());
    EXPECT_THAT(shell.assetsMissed, IsEmpty());
    EXPECT_EQ(registry.GetPzx(RES_PZX_MAIN_MENU_2), nullptr);
}

TEST_F(ResourceRegistry, ASettingsScreenAddsToWhatWasRequiredBeforeTheMatch) {
    enter(MenuState::MAIN_LOADING_TIP);
    // Release frees the data but keeps the record of what was required, and the next call loads
    // that again together with its own needs.
    registry.Release();
    EXPECT_EQ(registry.GetXLL(RES_XLS_TEAM), nullptr);
    registry.GAMEING_REQUIRE_RES(1);
    EXPECT_THAT(loadedBeyondTheCommonOnes(), ElementsAre(1, 25, 27, 44, 47, 58));
}

TEST_F(ResourceRegistry, StartsTheAnimationsThatAPackageHas) {
    enter(MenuState::MAIN_MAINMENU);
    // Index 1 is the second of the package's two animations, so starting only the first would
    // fail.
    const tagAniClip* clip = registry.GetPzx(RES_PZX_MAIN_MENU)->GetAni(1)->clip();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->flags, ANI_PLAYING | ANI_LOOP);
}

TEST_F(ResourceRegistry, ThePaletteChangerRecoloursTheStadiumAndComesBackWithIt) {
    // The second visit shows that the palette changer is tied to the newly loaded image and not to
    // the released one. Drawing at x = visit keeps the first visit's pixel from satisfying the
    // second check.
    for (int visit = 0; visit < 2; ++visit) {
        enter(MenuState::MYL_LOCKER);
        registry.GetPal(RES_MPL_EVENT_STADIUM)->ChangePalette(0);
        registry.GetPzx(RES_PZX_EVENT_STADIUM)->GetImage(0)->Draw(visit, 0);
        EXPECT_EQ(services.at(visit, 0), 0x2222);
        enter(MenuState::MAIN_MAINMENU);
    }
}

TEST_F(ResourceRegistry, ThePlayerTableGetsTheEditedNames) {
    CScSaveMgr& saves = CScSaveMgr::instance();
    saves.InitPlayername();
    saves.SetPlayer(1, "edited");
    // The names must be saved before the state is entered, because they are merged while the table
    // loads.
    saves.SavePlayerName();
    saves.ClosePlayerName();
    enter(MenuState::MAIN_TITLE);
    EXPECT_STREQ(registry.GetXLL(RES_XLS_PLAYER)->GetChar(0, 1), "edited");
    EXPECT_STREQ(registry.GetXLL(RES_XLS_TEAM)->GetChar(0, 1), "stock");
}

TEST_F(ResourceRegistry, APrivateFileReplacesALoadedTable) {
    enter(MenuState::MAIN_TITLE);
    const formats::Bytes file = namesTable("private");
    // This table is stored without the zt1 packing that the stock tables have.
    CGsFile::Save(file.data(), "mine.gxl", file.size());
    registry.SetFileXLL(RES_FORMAT_TYPED_TABLE, RES_XLS_PLAYER, "mine.gxl");
    // Entering another state must not load the stock table over the private one.
    enter(MenuState::MAIN_MAINMENU);
    EXPECT_STREQ(registry.GetXLL(RES_XLS_PLAYER)->GetChar(0, 0), "private");
}

}  // namespace
