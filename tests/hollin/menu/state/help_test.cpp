/*
 * Pages through the help screens and scrolls them, comparing the shown text and the positions in
 * the help layout with expected values. Text moves in steps of 20, and the scroll bar's thumb
 * covers its travel over the same steps. A change of page puts the text back at its top. The extra
 * help has its own two pages, and during a match BACK behaves differently.
 */
#include "hollin/match/settings/match_settings.h"
#include "hollin/menu/layout/notice_layout.h"
#include "hollin/menu/layout/options_layout.h"
#include "tests/support/hollin/game_test.h"

namespace {

using namespace OptionsArt;
using testing::HasSubstr;

class Help : public support::MainMenuTest {
protected:
    static const HelpLayout& page() { return protocol().m_help; }
    void tapArea(int area) { tap(MenuLayout(RES_PZX_MAIN_SUBMENU, FRAME_HELP).touch(area)); }
    void tapScrollBar(int area) {
        tap(MenuLayout(RES_PZX_MAIN_SUBMENU, NoticeArt::FRAME_NOTICE).touch(area));
    }
};

TEST_F(Help, NineTopicsWrapRound) {
    goTo(MenuState::MAIN_HELP);
    // Ten rounds for nine topics: the last expects topic 0 again, which proves the wrap.
    for (int topic = 0; topic <= 9; ++topic) {
        EXPECT_EQ(page().text, menuString(RES_STR_MAIN_HELP_TOUCH, topic % 9));
        screenshot("help_" + std::to_string(topic % 9));
        tapArea(TOUCH_HELP_NEXT);
    }
}

TEST_F(Help, ALongPageScrollsAndANewOneStartsAtItsTop) {
    goTo(MenuState::MAIN_HELP);
    // With just two steps, UP from the top and a single DOWN would end at the same place, and the
    // checks couldn't tell them apart.
    ASSERT_GT(page().stepCount, 2);
    tapScrollBar(NoticeArt::TOUCH_DOWN);
    EXPECT_EQ(page().textY, page().textTop - 20);
    tapScrollBar(NoticeArt::TOUCH_UP);
    // UP from the top wraps to the last step. With five steps the text would stand 20 * 4 = 80
    // above its start, and the thumb at the end of its travel.
    press(MC_KEY_UP);
    screenshot("help_scrolled");
    EXPECT_EQ(page().textY, page().textTop - 20 * (page().stepCount - 1));
    EXPECT_EQ(page().thumb.y, page().thumbStart.y + page().travel);
    tapArea(TOUCH_HELP_PREVIOUS);
    EXPECT_EQ(page().text, menuString(RES_STR_MAIN_HELP_TOUCH, 8));
    EXPECT_EQ(page().textY, page().textTop);
}

TEST_F(Help, AShortPageStaysAtItsTopWithAThumbAsLongAsTheBar) {
    goTo(MenuState::MAIN_HELP);
    // Laid out directly with a text that fits on one page, so there is one step and nowhere for
    // the thumb to go.
    CScCommonUI::layOutHelpPage("Two words", commonUi().m_secondGrid);
    const TGXRECT bar =
        MenuLayout(RES_PZX_MAIN_SUBMENU, NoticeArt::FRAME_NOTICE).box(NoticeArt::BOX_SCROLL_BAR);
    EXPECT_EQ(page().stepCount, 1);
    press(MC_KEY_DOWN);
    EXPECT_EQ(page().textY, page().textTop);
    EXPECT_EQ(page().thumb.y, bar.y);
    EXPECT_EQ(page().thumb.h, bar.h);
    EXPECT_EQ(page().travel, 0);
}

TEST_F(Help, InAMatchBackReturnsToThePauseMenu) {
    goTo(MenuState::MAIN_HELP);
    // This flag alone makes the help screen believe that a match is running. BACK clears it, and
    // the menus' back stack still has its one entry.
    CScGameingSetting::instance().m_active = true;
    press(MC_KEY_BACK);
    EXPECT_FALSE(CScGameingSetting::instance().m_active);
    EXPECT_EQ(protocol().GetStack()->count, 1);
}

TEST_F(Help, TheExtraHelpHasTwoPages) {
    goTo(MenuState::MAIN_EX_HELP);
    screenshot("extra_help_keys");
    // With two pages, either direction leads to the other page and back. DOWN scrolls first, so
    // the second round also shows that a page returns to its top.
    for (const int key : {MC_KEY_RIGHT, MC_KEY_LEFT}) {
        press(MC_KEY_DOWN);
        EXPECT_EQ(page().textY, page().textTop - 20);
        press(key);
        EXPECT_THAT(page().text, HasSubstr("Version 1.0"));
        screenshot("extra_help_about");
        press(key);
        EXPECT_EQ(page().text, menuString(RES_STR_MAIN_HELP_EX, 0));
    }
}

}  // namespace
