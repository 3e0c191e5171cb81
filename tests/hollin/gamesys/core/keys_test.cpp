/*
 * Covers the path from a raw key code to a menu choice: CGsInputKey converts codes and keeps the
 * press state, and the keymaps turn keys into cursor moves in a grid. The keymap answers with the
 * key that the menu should act on, which may differ from the one pressed. Variants skip disabled
 * items or scroll a window after the cursor. Some settings are static and must be put back before
 * the next test.
 */
#include "hollin/gamesys/input/keys.h"

#include <gmock/gmock.h>

#include "hollin/gamesys/input/keymap.h"
#include "tests/support/hollin/hollin_shell.h"

namespace {

constexpr int kWrap = KEYMAP_WRAP_COLUMNS | KEYMAP_WRAP_ROWS;

TEST(InputKey, ConvertsCodesBothWays) {
    const CGsInputKey input(false);
    const std::pair<int, int> keys[] = {{'0', 0},  {'9', 9},  {'*', 10}, {'#', 11},
                                        {-1, 12},  {-5, 16},  {-8, 19},  {-10, 20},
                                        {-12, 22}, {-16, 23}, {-13, 25}, {-14, 26}};
    for (const auto& [code, key] : keys) {
        EXPECT_EQ(CGsInputKey::GxKey2GsKey(code), key);
        EXPECT_EQ(CGsInputKey::GsKey2GxKey(static_cast<GsVKey>(key)), code);
    }
    // These lie in gaps of the code ranges or just past them, 58 being the one after '9'.
    for (const int code : {0, -9, -15, -17, 58, 20}) {
        EXPECT_EQ(CGsInputKey::GxKey2GsKey(code), GSVK_INVALID) << code;
    }
    EXPECT_EQ(CGsInputKey::GsKey2GxKey(static_cast<GsVKey>(27)), 0);

    // The inverted keypad swaps its top and bottom rows, so '1' becomes 7 and '9' becomes 3 while
    // '5' stays. The flag is static and would change later conversions if left on.
    CGsInputKey::m_bInvertEmulKeypad = true;
    EXPECT_EQ(CGsInputKey::GxKey2GsKey('1'), 7);
    EXPECT_EQ(CGsInputKey::GxKey2GsKey('5'), 5);
    EXPECT_EQ(CGsInputKey::GxKey2GsKey('9'), 3);
    CGsInputKey::m_bInvertEmulKeypad = false;
}

TEST(InputKey, ADoublePressIsTheSameKeyWithin300Ms) {
    support::HollinShell shell;
    CGsInputKey input(false);
    // Time is counted from the previous press, and 300 ms is already too long. Each press is
    // updated and released at once, so the next one is a new press rather than a key still held.
    const auto isDouble = [&](int afterMs, int code) {
        shell.passTime(afterMs);
        input.SetPressKey(code);
        const bool twice = input.isDoublePress();
        input.Update();
        input.SetReleaseKey(true);
        return twice;
    };
    EXPECT_FALSE(isDouble(0, '5'));
    EXPECT_FALSE(isDouble(300, '5'));
    EXPECT_TRUE(isDouble(299, '5'));
    EXPECT_FALSE(isDouble(10, '5')) << "a third press starts afresh";
    EXPECT_FALSE(isDouble(10, '6'));
}

// The press stays visible until the next Update, so a quick tap between two ticks is not lost. A
// key that is not released becomes held in that same Update.
TEST(InputKey, ADeferredReleaseWaitsForOneUpdate) {
    CGsInputKey input(false);
    input.SetPressKey('5');
    input.SetReleaseKey(false);
    EXPECT_EQ(input.state(), KEY_STATE_PRESSED);
    input.Update();
    EXPECT_EQ(input.key(), GSVK_INVALID);
    EXPECT_EQ(input.previousKey(), GSVK_5);

    input.SetPressKey('6');
    input.Update();
    EXPECT_EQ(input.state(), KEY_STATE_HELD);
}

TEST(Keymap, KeysMoveTheCursorByTypeAndFlags) {
    // Items are numbered row by row, so 3 by 2 has 0 to 2 above 3 to 5. With 0x10 '4' goes from 3
    // round to 5 in its own row; with 0x110 '6' goes from 2 on to 3, but from 5 back to 3, as the
    // rows do not wrap until 0x130 takes it to 0. With 0x220, up from 1 wraps to the bottom row
    // and one column back, which is 3.
    const struct {
        int cols, rows;
        EnumGsKeypadType type;
        int flags, from, key, to, answer;
    } cases[] = {
        {3, 2, KEYPAD_DIRECTIONS, 0, 2, MC_KEY_RIGHT, 2, MC_KEY_RIGHT},
        {3, 2, KEYPAD_DIRECTIONS, 0x10, 3, '4', 5, MC_KEY_LEFT},
        {3, 2, KEYPAD_DIRECTIONS, 0x110, 2, '6', 3, MC_KEY_RIGHT},
        {3, 2, KEYPAD_DIRECTIONS, 0x110, 5, '6', 3, MC_KEY_RIGHT},
        {3, 2, KEYPAD_DIRECTIONS, 0x130, 5, '6', 0, MC_KEY_RIGHT},
        {3, 2, KEYPAD_DIRECTIONS, 0x220, 1, '2', 3, MC_KEY_UP},
        {3, 2, KEYPAD_DIRECTIONS, 0x330, 5, '8', 0, MC_KEY_DOWN},
        {3, 2, KEYPAD_DIRECTIONS, 0, 1, '5', 1, MC_KEY_SELECT},
        {3, 2, KEYPAD_DIRECTIONS, 0, 1, '7', 1, '7'},
        {1, 5, KEYPAD_LIST, 0x20, 4, '3', 2, MC_KEY_SELECT},
        {1, 5, KEYPAD_LIST, 0x20, 4, '9', 4, '9'},
        {10, 1, KEYPAD_LIST, 0, 0, '0', 9, MC_KEY_SELECT},
        {4, 1, KEYPAD_GRID, 0, 0, '3', 2, '3'},
        {4, 1, KEYPAD_GRID, 0, 2, '3', 2, MC_KEY_SELECT},
        {3, 2, KEYPAD_GRID, 0, 2, '5', 2, MC_KEY_SELECT},
        {3, 2, KEYPAD_GRID, 0, 0, '5', 2, '5'},
        {4, 1, KEYPAD_NONE, 0, 0, '6', 0, '6'},
        {0, 0, KEYPAD_DIRECTIONS, kWrap, 0, MC_KEY_DOWN, 0, MC_KEY_DOWN},
    };
    // A list key selects its item at once, with '0' as the tenth, and a key beyond the list comes
    // back unchanged. In the one-row grid '3' only moves to item 2; pressed again there, it
    // selects.
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        CGsKeymap keymap;
        keymap.MountKey(c.cols, c.rows, c.type, c.flags);
        keymap.moveToItem(c.from);
        EXPECT_EQ(keymap.KeyPressed(c.key), c.answer);
        EXPECT_EQ(keymap.item(), c.to);
        EXPECT_EQ(keymap.m_moved, c.from != c.to);
    }
}

TEST(Keymap, StaysInsideItsGridAndTellsItsHook) {
    // Static because the hook's lambda captures nothing, and therefore cleared in case the test is
    // repeated in one process.
    static std::vector<int> notices;
    notices.clear();
    CGsKeymap::m_funcKeyMap = [](int notice) { notices.push_back(notice); };
    CGsKeymap keymap;
    keymap.MountKey(3, 2, KEYPAD_DIRECTIONS, KEYMAP_WRAP_ROWS, true);
    // Column 3 is outside a grid of three columns, so the reset is refused.
    EXPECT_FALSE(keymap.Reset(3, 0));
    keymap.moveToItem(10);
    EXPECT_EQ(keymap.item(), 4);
    for (const int key : {-4, -4, -5, int{'5'}, 3}) {
        keymap.KeyPressed(key);
    }
    // The hook is static too and would go on recording the keymaps of later tests.
    CGsKeymap::m_funcKeyMap = nullptr;
    EXPECT_THAT(notices, testing::ElementsAre(1, 2, 3));
    // The cursor ends in the last column of the bottom row: right is closed, but down stays open
    // because the rows wrap.
    EXPECT_TRUE(keymap.m_movable.left && !keymap.m_movable.right && keymap.m_movable.down);
}

TEST(KeymapStatus, PassesOverDisabledItems) {
    CGsKeymapStatus keymap;
    keymap.MountKey(4, 1, KEYPAD_LIST, 0);
    keymap.setEnabled(1, false);
    keymap.setEnabled(3, false);
    EXPECT_EQ(keymap.GetDisableSize(), 2);
    // The key stands for item 1, which is disabled, so it is handed back unused. Moving right
    // passes over item 1 to 2, and then stays there because only the disabled 3 is left.
    EXPECT_EQ(keymap.KeyPressed('2'), '2');
    keymap.KeyPressed(MC_KEY_RIGHT);
    EXPECT_EQ(keymap.item(), 2);
    keymap.KeyPressed(MC_KEY_RIGHT);
    EXPECT_EQ(keymap.item(), 2);
}

TEST(KeymapStatus, TheSearchEndsInARowWithNothingEnabled) {
    CGsKeymapStatus keymap;
    keymap.MountKey(2, 2, KEYPAD_DIRECTIONS, kWrap);
    keymap.setEnabled(0, false);
    keymap.setEnabled(1, false);
    // With wrapping on and the whole row disabled, a search for the next enabled item could go
    // round forever; it must give up and leave the cursor in place.
    keymap.KeyPressed(MC_KEY_RIGHT);
    EXPECT_EQ(keymap.item(), 0);
}

TEST(KeymapScroll, TheWindowFollowsTheCursor) {
    CGsKeymapScroll keymap;
    keymap.MountKey(1, 6, KEYPAD_DIRECTIONS, kWrap);
    keymap.m_view = {0, 0, 1, 3};
    EXPECT_EQ(keymap.KeyPressed('2'), '2');
    // Up from item 0 wraps to 5, so the three visible rows start at 3. Going up through 4 and 3
    // stays inside them, and only item 2 pulls the window up.
    EXPECT_EQ(keymap.m_view.row, 3);
    for (const int expectedTop : {3, 3, 2}) {
        keymap.KeyPressed(MC_KEY_UP);
        EXPECT_EQ(keymap.m_view.row, expectedTop);
    }
}

}  // namespace
