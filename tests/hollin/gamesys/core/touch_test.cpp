/*
 * Checks how a press or swipe becomes a key. Screens register rectangles, beginPress records where
 * the finger went down, and RunTouchScreen matches the pointer and leaves a key for GetTouchKey.
 * Key rectangles give their own key, while item rectangles work with a keymap: a press moves the
 * cursor or selects. The touched item can also be taken separately.
 */
#include <gmock/gmock.h>

#include "formats/ptc_writer.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/particles/particle_manager.h"
#include "hollin/gamesys/shared/static_data.h"
#include "tests/support/hollin/hollin_services.h"

namespace {

class TouchManager : public testing::Test {
protected:
    /// Item i covers x from 10 i to 10 i + 10, and y from 0 to 10.
    void addItems(int count) {
        for (int i = 0; i < count; ++i) {
            touch.AddTouchRect(10 * i, 0, 10, 10);
        }
    }

    int press(int x, int y) {
        const GxPointerPos pointer{x, y};
        // A swipe is measured from this point, so it has to be set before the pointer is
        // processed.
        touch.beginPress(pointer);
        touch.RunTouchScreen(&pointer, true);
        return touch.GetTouchKey();
    }

    int pressItem(int item) { return press(10 * item + 5, 5); }

    support::HollinShell shell;
    support::HollinServices services{shell};
    CBBGTouchMgr& touch = CBBGTouchMgr::instance();
};

TEST_F(TouchManager, TheFirstKeyRectangleWinsButNotOnItsBorder) {
    touch.AddTouchRect(10, 10, 20, 20);
    touch.AddKeyTouchRect('1', 10, 10, 20, 20);
    touch.AddKeyTouchRect('2', 10, 10, 20, 20);
    touch.AddKeyTouchRect('3', 20, 20, 20, 20);
    EXPECT_EQ(press(10, 15), 0);
    EXPECT_EQ(press(15, 30), 0);
    EXPECT_EQ(press(25, 25), '1');
    EXPECT_EQ(press(35, 35), '3');
    EXPECT_EQ(touch.takeTouchedKeyRect(), 1);
    // Two presses hit a rectangle and two landed on a border, so only two clicks are heard.
    EXPECT_THAT(shell.callsOf("OnSoundPlay"),
                testing::ElementsAre(testing::HasSubstr("(201,"), testing::HasSubstr("(201,")));
}

TEST_F(TouchManager, AnItemMovesTheCursorAndThenSelects) {
    CGsKeymap keymap;
    keymap.MountKey(3, 3, KEYPAD_DIRECTIONS, 0);
    addItems(4);
    // Items 0 to 3 are registered a second time but get no new numbers: item 5 with the offset 2
    // becomes keymap item 7.
    addItems(6);
    EXPECT_EQ(pressItem(5), -8) << "without a keymap";

    touch.m_keymap = &keymap;
    touch.m_itemOffset = 2;
    EXPECT_EQ(pressItem(5), 0);
    EXPECT_TRUE(touch.hasHit());
    EXPECT_EQ(keymap.item(), 7);
    EXPECT_TRUE(keymap.m_moved);
    // The cursor is already on the item, so the same press now selects.
    EXPECT_EQ(pressItem(5), MC_KEY_SELECT);
}

TEST_F(TouchManager, AScrollKeymapSelectsOnlyItsCursorsItem) {
    CGsKeymapScroll keymap;
    keymap.MountKey(1, 9, KEYPAD_DIRECTIONS, 0);
    keymap.m_view = {0, 4, 1, 3};
    keymap.Reset(0, 5);
    addItems(3);
    touch.m_scrollKeymap = &keymap;
    // Unlike a plain keymap, this one ignores an item away from the cursor. The cursor stays put,
    // and the next press on item 1 still selects.
    EXPECT_EQ(pressItem(2), 0);
    EXPECT_EQ(pressItem(1), MC_KEY_SELECT);
}

TEST_F(TouchManager, AnExceptedItemFallsThroughToTheDefaultKey) {
    addItems(12);
    // -1 and 11 have no effect: item 11 still answers as an item below.
    for (const int item : {2, -1, 11}) {
        touch.SetExceptionRect(item);
    }
    touch.m_defaultKey = '#';
    EXPECT_EQ(pressItem(2), '#');
    EXPECT_EQ(pressItem(11), -8);
    EXPECT_EQ(press(5, 320), 0) << "outside the touch area";
}

TEST_F(TouchManager, RectanglesLieBelowTheReservedRows) {
    GcxGetMainScreenBuffer()->topRows = 10;
    touch.Initialize(480, 310);
    touch.SetAllScreenTouch();
    // The rectangle is shifted down by the ten reserved rows, so y = 10 is its upper border and
    // does not count.
    EXPECT_EQ(press(5, 10), 0);
    EXPECT_EQ(press(479, 309), MC_KEY_SELECT);
    EXPECT_EQ(press(479, 310), 0);
}

TEST_F(TouchManager, TheTouchedItemOutlastsARedrawButNotAChangeOfScreen) {
    addItems(3);
    pressItem(2);
    touch.ClearAllTouchRect();
    addItems(3);
    EXPECT_EQ(touch.takeTouchedItem(), 2);
    // Taking the item also clears it.
    EXPECT_EQ(touch.takeTouchedItem(), -1);

    pressItem(2);
    // Reserving a state is enough to drop the touched item, and presses give 0 before the change
    // is applied.
    CSStatic::RESERVE_STATE_(MenuState::MAIN_HELP);
    EXPECT_EQ(touch.takeTouchedItem(), -1);
    EXPECT_EQ(pressItem(2), 0);
}

TEST_F(TouchManager, ASwipeOfMoreThan20PixelsGivesItsRulesKey) {
    touch.EnableMovePointer(SWIPE_RIGHT, 'r');
    touch.EnableMovePointer(SWIPE_UP | SWIPE_DOWN, 'v');
    // The press is at (100, 100). A distance of exactly 20 is too short, 21 upwards is enough, 30
    // to the left has no rule, and 25 both ways counts as vertical.
    const std::pair<GxPointerPos, int> swipes[] = {{{125, 110}, 'r'}, {{120, 100}, 0},
                                                   {{70, 100}, 0},    {{125, 125}, 'v'},
                                                   {{100, 79}, 'v'},  {{100, 80}, 0}};
    for (const auto& [end, key] : swipes) {
        press(100, 100);
        EXPECT_FALSE(touch.RunTouchScreen(&end, false)) << "no move was reported";
        // Without a reported move the end point is ignored, however far away it is.
        touch.noteMove();
        EXPECT_EQ(touch.RunTouchScreen(&end, false), key != 0) << end.x << ", " << end.y;
        EXPECT_EQ(touch.GetTouchKey(), key);
    }
}

TEST_F(TouchManager, TheTouchParticleCanBeTurnedOff) {
    shell.addAsset("099.ptc", formats::writePtc({}));
    touch.CallTouchParticle(5, 5);
    touch.m_touchParticle = false;
    touch.CallTouchParticle(5, 5);
    // Only the first call, made while the particle was on, has added an emitter.
    EXPECT_EQ(CGsParticleMgr::instance().GetTotalEmitter(), 1);
}

}  // namespace
