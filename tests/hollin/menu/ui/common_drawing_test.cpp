/*
 * Checks the shared menu drawing routines by comparing pixels. A test draws through ui() inside
 * drawn(), then compares the resulting Screen with one built from plain sprites, or measures the
 * rectangle of its ink with inkOf(). Rectangles passed to ui() are relative to the screen's
 * centre, while services.at() takes screen pixels. Several routines read protocol(), saves() or
 * CSStatic, so the tests set those first, and the animated ones advance by a step per draw, which
 * makes the number of calls part of the test.
 */
#include "hollin/menu/layout/hub_layout.h"
#include "tests/hollin/menu/ui/ui_fixture.h"

namespace {

class CommonDrawingTest : public MenuUiTest {
protected:
    /// Frames of a package, `pitch` pixels apart.
    Screen row(eResHandle package, std::vector<int> frames, int x, int y, int pitch) {
        // The lambda moves the parameter x itself, so frame n lands at x + n * pitch provided the
        // lambda runs once.
        return drawn([&] {
            for (const int frame : frames) {
                MenuSprites(package).drawAt(frame, x, y);
                x += pitch;
            }
        });
    }

    const TGXRECT box = makeRect(0, 0, 100, 20);
};

TEST_F(CommonDrawingTest, NumbersLandInTheirCells) {
    const auto fixed = [&](int value) { return drawn([&] { ui().DrawNumber(box, 1, value); }); };
    // Digit d is frame 36 + d in this style. The last digit stays at x 56 whatever the length, so
    // three digits start at 56 - 2 * 7 = 42.
    EXPECT_TRUE(fixed(7) == row(RES_PZX_RACE_FONT, {43}, 56, 11, 7));
    // Three cells are all there is: 1005 loses its thousands and shows 0, 0, 5.
    EXPECT_TRUE(fixed(1005) == row(RES_PZX_RACE_FONT, {36, 36, 41}, 42, 11, 7));
    // A negative value is drawn as 0.
    EXPECT_TRUE(fixed(-3) == fixed(0));
    // Style 4 takes its digits from frame 76 on, and here all four digits are kept.
    EXPECT_TRUE(drawn([&] { ui().DrawImgNumberCenter(box, 4, 1234); }) ==
                row(RES_PZX_RACE_FONT, {77, 78, 79, 80}, 40, 10, 7));
    // Three digits do not fit a box 4 wide. The number then begins at the box's left edge, x 9,
    // instead of sticking out on both sides; the single 8 drawn there gives the x to compare.
    EXPECT_EQ(inkOf(drawn([&] { ui().DrawNumberPerfectCenter(makeRect(9, 0, 4, 4), 4, 888); })).x,
              inkOf(drawn([] { MenuSprites(RES_PZX_RACE_FONT).drawImage(44, 9, 0); })).x);
}

TEST_F(CommonDrawingTest, OnlyAFormationOfThreeLinesIsDrawn) {
    // Three figures with frame 55 between them, 5 pixels apart.
    EXPECT_TRUE(drawn([&] { ui().DrawFormation(box, 3, 0); }) ==
                row(RES_PZX_RACE_MAIN, {59, 55, 62, 55, 57}, 40, 9, 5));
    // A player in the fourth formation column of row 0 makes a fourth line, and the whole
    // formation is then left out.
    CScResMgr::instance().GetXLL(RES_XLS_TEAM)->SetVal(TEAM_COLUMN_FORMATION + 3, 0, 1);
    EXPECT_EQ(inkOf(drawn([&] { ui().DrawFormation(box, 0, 0); })).w, 0);
}

TEST_F(CommonDrawingTest, ABarGrowsToItsValue) {
    // The full value 4 gives 70 pixels. Value 1 gives 70 / 4 = 17.5, cut to 17, and 9 is held at
    // the width for 4.
    for (const auto& test : {std::pair{0, 0}, {1, 17}, {4, 70}, {9, 70}}) {
        EXPECT_EQ(inkOf(drawn([&] { ui().Draw_StatBar(box, 200, 140, 4, test.first); })).w,
                  test.second);
    }
}

TEST_F(CommonDrawingTest, TheChartReachesItsCornersOnThe53rdCall) {
    const auto step = [&](int c) {
        return inkOf(
            drawn([&] { ui().DrawStatRect(makeRect(0, 0, 100, 100), 999, 0, c, 0, false); }));
    };
    // The chart keeps its progress between calls, so these 51 draws count. The 52nd reaches x 0
    // and the 53rd x -1, one pixel outside the box.
    for (int call = 1; call < 52; ++call) {
        step(0);
    }
    EXPECT_EQ(step(0).x, 0);
    EXPECT_EQ(step(0).x, -1);
    // Once SetStatRect() has been given the values, the next draw shows the chart at full size
    // without growing again.
    ui().SetStatRect(999, 0, 999, 0);
    EXPECT_EQ(step(999), makeRect(-1, -1, 52, 102));
}

TEST_F(CommonDrawingTest, TheHelpBarShowsItsTextFromTheSixthCall) {
    const Screen empty = drawn([] { ui().DrawBottomGradientText(nullptr); });
    EXPECT_EQ(inkOf(empty), makeRect(-240, 120, 480, 17));
    // Starting the animation holds the text back: calls 1 to 5 must match the empty bar and the
    // sixth must differ.
    ui().SetBottomPopAni(true);
    for (int call = 1; call <= 6; ++call) {
        EXPECT_EQ(drawn([] { ui().DrawBottomGradientText("Tip"); }) == empty, call < 6) << call;
    }
}

TEST_F(CommonDrawingTest, TheMainMenuGetsItsBlurredPictureBackWithoutATitleBar) {
    enter(MenuState::MAIN_MAINMENU);
    // The stripes have to be on the screen before the capture, which takes its picture from there.
    ui().drawStripes(0);
    ui().CaptureThisScreenNBlur();
    const Pixel16 blurred = services.at(100, 10);
    // Rules out a black pixel, which would match an empty screen and prove nothing below.
    EXPECT_NE(blurred, 0);
    drawn([] { ui().DrawBackGround(BACKGROUND_BLURRED); });
    EXPECT_EQ(services.at(100, 10), blurred);

    enter(MenuState::SEA_EVENTSCRIPT);
    EXPECT_EQ(inkOf(drawn([] { ui().DrawBackBtn(); })).w, 0);
}

TEST_F(CommonDrawingTest, EachScreenGetsTheCaptionOfItsGroup) {
    // A base number for which DrawBackGround() draws no picture, so that the title bar, caption
    // and keys are left to compare.
    constexpr int kNoBase = 3;
    constexpr int kTitleBar = 3;
    const std::pair<std::vector<int>, int> kCaptions[] = {
        {{1, 59, 60, 61, 62, 63, 66, 67, 68, 70, 77}, 25},
        {{5}, 9},
        {{6}, 10},
        {{7}, 11},
        {{8}, 12},
        {{9}, 15},
        {{10}, 13},
        {{11}, 14},
        {{12, 13}, 16},
        {{14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 73}, 17},
        {{30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 71, 72}, 28},
        {{45}, 23},
        {{50, 51, 52, 53, 54, 55}, 29},
        {{56, 57, 58}, 34},
        {{69}, 35},
    };
    // Screens outside the table give -1 and get a title bar without a caption, for example 4.
    const auto captionOf = [&](int id) {
        for (const auto& [ids, caption] : kCaptions) {
            if (std::find(ids.begin(), ids.end(), id) != ids.end()) {
                return caption;
            }
        }
        return -1;
    };
    // Hides both soft keys so that they do not depend on the screen under test.
    protocol().showSoftKeys(false, false);
    for (int id = 0; id <= MenuState::MAIN_LAST; ++id) {
        // The caption follows m_nSoftKeyScreen; the menu state is not touched in this loop.
        protocol().m_nSoftKeyScreen = id;
        const Screen expected = drawn([&] {
            const MenuSprites sprites(RES_PZX_BACKGROUND);
            if (id != MenuState::MAIN_MAINMENU) {
                sprites.drawOnScreen(kTitleBar, 0, 0);
            }
            if (captionOf(id) >= 0) {
                sprites.drawOnScreen(captionOf(id), 0, 0);
            }
            ui().DrawBackBtn();
        });
        EXPECT_TRUE(drawn([] { ui().DrawBackGround(kNoBase); }) == expected) << id;
    }
    // Screen 5 has caption 9 and screen 4 has none, so the pictures must differ. If the sprites
    // drew nothing, the loop above would pass all the same, but this would fail.
    protocol().m_nSoftKeyScreen = 5;
    const Screen teams = drawn([] { ui().DrawBackGround(kNoBase); });
    protocol().m_nSoftKeyScreen = 4;
    EXPECT_FALSE(drawn([] { ui().DrawBackGround(kNoBase); }) == teams);
}

TEST_F(CommonDrawingTest, TheSoftKeyBarShowsTheKeysThatTheScreenOffers) {
    const struct {
        bool left;
        bool right;
        int firstIcon;
        int secondIcon;
        int screen;
        int state;
        // Centre icons can share x 240, and the later frame in the list is drawn over the earlier
        // one. The last two cases differ in the state alone: screen 69 shows frame 37 in state 69
        // and nothing in state 9.
        std::vector<std::pair<int, int>> keys;  ///< Frame and screen x.
    } kCases[] = {
        {true, false, 0, 0, 4, 4, {{5, 43}}},
        {false, true, 1, 0, 4, 4, {{7, 437}, {33, 240}}},
        {false, false, 2, 1, 4, 4, {{32, 240}, {30, 240}}},
        {false, false, 0, 2, 21, 21, {{31, 240}, {36, 240}}},
        {false, false, 0, 0, 69, 69, {{37, 240}}},
        {false, false, 0, 0, 69, 9, {}},
    };
    // Rounds the height down to an even number, so 155 would give 154.
    const int bottom = menuHeight() / 2 * 2;
    for (const auto& test : kCases) {
        protocol().showSoftKeys(test.left, test.right);
        protocol().m_firstCentreIcon = test.firstIcon;
        protocol().m_secondCentreIcon = test.secondIcon;
        protocol().m_nSoftKeyScreen = test.screen;
        CSStatic::MENU_STATE_ = test.state;
        const Screen expected = drawn([&] {
            const MenuSprites sprites(RES_PZX_BACKGROUND);
            // Sixteen tiles, 32 pixels apart and placed by their centres, cover the 480 pixels of
            // the screen.
            for (int x = 16; x <= 496; x += 32) {
                sprites.drawOnScreen(4, x, bottom);
            }
            for (const auto& [frame, x] : test.keys) {
                sprites.drawOnScreen(frame, x, bottom - 5);
            }
        });
        EXPECT_TRUE(drawn([] { ui().DrawBackBtn(); }) == expected) << &test - kCases;
    }
}

TEST_F(CommonDrawingTest, ATeamNeedsMoreMoraleThanAPlayerForAPlainBar) {
    const TGXRECT bar =
        toScreen(MenuLayout(RES_PZX_MYL_MAIN, HubArt::FRAME_HUB).box(HubArt::BOX_MORALE));
    // One value, 61, for both the player and the club: the player's bar is already past yellow
    // while the club's is still yellow.
    player().morale = saves().m_season.director.morale = 61;
    ui().DrawMylLockerBase();
    EXPECT_NE(services.at(bar.x, bar.y), kPixelYellow);
    ui().DrawSeaLockerBase();
    EXPECT_EQ(services.at(bar.x, bar.y), kPixelYellow);
    // The first pixel after 61 per cent of the width must not be filled.
    EXPECT_NE(services.at(bar.x + bar.w * 61 / 100, bar.y), kPixelYellow);
}

}  // namespace
