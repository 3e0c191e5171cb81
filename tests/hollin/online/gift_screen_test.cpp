#include "desktop/standin/standin.h"
#include "hollin/gamesys/draw/color.h"
#include "hollin/gamesys/text/korean.h"
#include "hollin/menu/ui/menu_geometry.h"
#include "hollin/online/network_layout.h"
#include "hollin/platform/mc/graphics.h"
#include "tests/support/hollin/game_test.h"

namespace {

using namespace NetworkArt;
using testing::HasSubstr;

/// The gift screen in the whole game, reached from the options as a player reaches it.
class GiftScreen : public support::MainMenuTest {
protected:
    void SetUp() override {
        MainMenuTest::SetUp();
        saves().m_option.gPoints = 1500;
        saves().m_option.firstGiftSent = 1;
        goTo(MenuState::MAIN_SETUP);
        for (int row = 0; row < 5; ++row) {
            press(MC_KEY_DOWN);
        }
        // Rankings and gifts, then the gift.
        press({MC_KEY_SELECT, MC_KEY_SELECT, MC_KEY_RIGHT, MC_KEY_SELECT});
    }

    void tapArea(int area) { tap(MenuLayout(RES_PZX_BOX, FRAME_GIFT).touch(area)); }

    /// What the library logs while `act` runs.
    template <class Action>
    std::string logOf(Action act) {
        std::string log;
        standin::setLogSink(
            [&log](const std::string& tag, const std::string& text) { log += tag + text + "\n"; });
        act();
        standin::setLogSink({});
        return log;
    }
};

TEST_F(GiftScreen, IsWorkedByTouchAloneUpToTheQuestion) {
    ASSERT_EQ(state(), MenuState::NETWORK_GIVE_GPOINT);
    screenshot("gift");
    for (int more = 0; more < 4; ++more) {
        tapArea(TOUCH_AMOUNT_MORE);
    }
    tapArea(TOUCH_AMOUNT_LESS);
    // A row not yet chosen is chosen by the first tap and entered by the second.
    tapArea(TOUCH_NUMBER_ROW);
    EXPECT_FALSE(firstBox().isOpen());
    tapArea(TOUCH_NUMBER_ROW);
    press({'0', '1', '0', '1', MC_KEY_SELECT});
    screenshot("gift_number");
    tapArea(TOUCH_SEND_ROW);
    EXPECT_FALSE(firstBox().isOpen());
    tapArea(TOUCH_SEND_ROW);
    ASSERT_TRUE(firstBox().isOpen());
    EXPECT_EQ(firstBox().purpose(), Purpose::GIFT_QUESTION);
    EXPECT_THAT(firstBox().text(), HasSubstr("400G"));
    EXPECT_THAT(firstBox().text(), HasSubstr("0101 "));
}

TEST_F(GiftScreen, ItsIntroductionIsWrittenInBlack) {
    const _MC_GrpFrameBuffer& frame = *MC_grpGetScreenFrameBuffer();
    const TGXRECT intro = toScreen(MenuLayout(RES_PZX_BOX, FRAME_GIFT).box(BOX_GIFT_INTRO));
    int black = 0;
    for (int y = intro.y; y < intro.y + intro.h; ++y) {
        for (int x = intro.x; x < intro.x + intro.w; ++x) {
            black += frame.pixels[y * frame.width + x] == kPixelBlack;
        }
    }
    EXPECT_GT(black, 100);
}

TEST_F(GiftScreen, TheArrowsOfTheAmountAnswerOnlyOnItsRow) {
    tapArea(TOUCH_AMOUNT_MORE);
    tapArea(TOUCH_SEND_ROW);
    tapArea(TOUCH_AMOUNT_MORE);
    tapArea(TOUCH_AMOUNT_ROW);
    tapArea(TOUCH_NUMBER_ROW);
    tapArea(TOUCH_NUMBER_ROW);
    press({'7', MC_KEY_SELECT});
    tapArea(TOUCH_SEND_ROW);
    tapArea(TOUCH_SEND_ROW);
    ASSERT_TRUE(firstBox().isOpen());
    EXPECT_THAT(firstBox().text(), HasSubstr("200G"));
}

// The handset's log can be read by other applications, so neither the digits of the number
// nor where the screen was touched may reach it.
TEST_F(GiftScreen, ItsLogTellsNeitherTheKeysTypedNorWhereTheScreenWasTouched) {
    tapArea(TOUCH_NUMBER_ROW);
    tapArea(TOUCH_NUMBER_ROW);
    const std::string typedOne = logOf([this] { press('1'); });
    press(MC_KEY_BACK);
    const std::string typedSeven = logOf([this] { press('7'); });
    EXPECT_THAT(typedOne, HasSubstr("handleCletEvent"));
    EXPECT_EQ(typedOne, typedSeven);
    press(MC_KEY_SELECT);

    const TGXRECT arrow = toScreen(MenuLayout(RES_PZX_BOX, FRAME_GIFT).touch(TOUCH_AMOUNT_MORE));
    tapArea(TOUCH_AMOUNT_ROW);
    const std::string nearCorner = logOf([&] { tap(arrow.x + 1, arrow.y + 1); });
    const std::string inMiddle = logOf([&] { tap(centreOf(arrow).x, centreOf(arrow).y); });
    EXPECT_THAT(nearCorner, HasSubstr("handleCletEvent"));
    EXPECT_EQ(nearCorner, inMiddle);
}

}  // namespace
