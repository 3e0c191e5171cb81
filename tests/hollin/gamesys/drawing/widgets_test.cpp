/*
 * Draws the layout and popup widgets on a screen and checks where a colour landed, by its bounding
 * box, and what keys and presses answer. One hand-written layout, kLayout, serves the page tests,
 * which load it through the manager or straight into a CGsUIObj. Popups mostly go through the
 * fixture's manager: open brings one up and draws it until it takes keys, then a test sends input
 * or moves the shell's clock and reads what became of it.
 */
#include <gmock/gmock.h>

#include "hollin/gamesys/widgets/decorations.h"
#include "hollin/gamesys/widgets/ui_manager.h"
#include "hollin/platform/mc/key_codes.h"
#include "tests/hollin/gamesys/drawing/facade_fixture.h"

namespace {

using testing::ElementsAre;

// clang-format off
const std::vector<uint8_t> kLayout = {
    0, 0, 0, 0, 2, 0,
    3, 0,
    2, 0x00, 0xF8, 10, 0, 20, 0, 30, 0, 40, 0, 0xE0, 0x07,    // A green box with a red edge.
    7, 0x1F, 0x00, 2, 100, 0, 5, 0, 110, 0, 5, 0,             // A blue line.
    10, 0, 0, 35, 0, 55, 0, 10, 0, 10, 0, 15, 42,             // The program's own drawing.
    1, 0,
    9, 0xFF, 0xFF, 200, 0, 100, 0, 3, 'H', 'H', 0,            // White text.
};
// clang-format on
constexpr size_t kFunctionNumberOffset = 44;
constexpr Pixel16 kSelectionColor = 0xFCE0;
constexpr int kNoAnswer = CGsUIPopupUI::kNoAnswer;

class Widgets : public FontTest {
protected:
    // A new popup ignores keys until it has been drawn three times, so the loop checks the refusal
    // and draws in turn. The popup returned belongs to the manager and is gone once it is answered
    // or deleted.
    CGsUIPopupUI& open(PopupType type, const char* text = "Sure?") {
        PopupLook look;
        look.text = text;
        manager.CreatePopup(type, 100, 100, 200, 80, look);
        for (int draw = 0; draw < 3; ++draw) {
            EXPECT_EQ(manager.PopupKeyProcess(MC_KEY_BACK), kNoAnswer);
            manager.DrawPopup();
        }
        return *manager.topPopup();
    }

    const char* const names[1] = {"main"};
    // It has to follow names, as members are built in the order they stand and this one is handed
    // that array.
    CGsUIMgr manager{1, names};
};

TEST_F(Widgets, APageDrawsAndHitTestsItsItems) {
    static std::vector<int> asked;
    CGsDrawUserDef::m_aDrawFunc[15] = [](int x, int y, int, int, uint32_t, uint32_t,
                                         int parameter) {
        asked = {x, y, parameter};
    };
    shell.addAsset("main.gui", kLayout);
    CGsUIObj* layout = manager.CreateUI(0, nullptr);
    ASSERT_NE(layout, nullptr);
    // The offset (1, 2) moves the box from (10, 20) to (11, 22); the green lies one pixel inside
    // the red edge. Only the layout's first group is drawn here, so the white text waits for
    // DrawAll.
    GsUIDrawMenuFrame(0, nullptr, 0, 1, 2, true);
    CGsDrawUserDef::m_aDrawFunc = {};

    EXPECT_EQ(boundsOf(kRed), makeRect(11, 22, 30, 40));
    EXPECT_EQ(boundsOf(kGreen), makeRect(12, 23, 28, 38));
    EXPECT_EQ(boundsOf(kBlue), makeRect(101, 7, 11, 1));
    EXPECT_THAT(asked, ElementsAre(36, 57, 42));
    EXPECT_EQ(boundsOf(0xFFFF).w, 0);
    layout->DrawAll(0, 0, false, false);
    EXPECT_EQ(boundsOf(0xFFFF).x, 200);
    EXPECT_EQ(boundsOf(0xFFFF).w, 12);

    EXPECT_EQ(layout->CheckInRect({10, 20}, 0), 0);
    EXPECT_EQ(layout->CheckInRect({40, 60}, 0), 2);
    EXPECT_EQ(layout->CheckInRect({41, 20}, 0), CGsUIObj::kNoItem);
    TGXRECT text;
    layout->DrawTextInRect(&text, 0, 0, "HH", 1, GS_ALIGN_RIGHT | GS_ALIGN_MIDDLE, 0, 0);
    EXPECT_EQ(text, makeRect(30, 35, 11, 11));
}

TEST_F(Widgets, ASelectedItemStaysHighlightedAndAHiddenOneIsNotDrawn) {
    CGsUIObj layout;
    // The last argument, 20, is taken off the y of the items: the box at y 20 is drawn at 0 and
    // its inside at 1.
    ASSERT_TRUE(layout.Load(kLayout.data(), kLayout.size(), 20));
    layout.item(0, 0)->m_state = CGsDrawDataBase::kHidden;
    layout.DrawUIObj(0, 0, 0);
    EXPECT_EQ(boundsOf(kRed).w, 0);

    layout.item(0, 0)->m_state = CGsDrawDataBase::kFlashStart;
    // Drawing moves the state on, doubling it up to 32, where it stays; the inside shows the
    // selection colour from the first step.
    for (const int state : {2, 4, 8, 16, 32, 32}) {
        layout.DrawUIObj(0, 0, 0);
        EXPECT_EQ(layout.item(0, 0)->m_state, state);
        EXPECT_EQ(boundsOf(kSelectionColor), makeRect(11, 1, 28, 38));
    }

    // A line keeps its own colour.
    screen.fill(0);
    layout.item(0, 1)->m_state = CGsDrawDataBase::kHighlighted;
    layout.DrawUIObj(0, 20, 0);
    EXPECT_EQ(boundsOf(kBlue), makeRect(100, 5, 11, 1));
    EXPECT_EQ(boundsOf(kSelectionColor), makeRect(11, 21, 28, 38));
}

TEST_F(Widgets, ADamagedLayoutIsRefused) {
    CGsUIObj layout;
    for (size_t size = 0; size < kLayout.size(); ++size) {
        const std::vector<uint8_t> cut(kLayout.begin(), kLayout.begin() + size);
        EXPECT_FALSE(layout.Load(cut.data(), size, 0)) << size;
    }
    // Byte 8 is the kind of the first item and byte 44 the number of the drawing function, where
    // 15 is still accepted.
    for (const size_t offset : {size_t{8}, kFunctionNumberOffset}) {
        std::vector<uint8_t> file = kLayout;
        file[offset] = 16;
        EXPECT_FALSE(layout.Load(file.data(), file.size(), 0)) << offset;
    }
    EXPECT_EQ(manager.CreateUI(0, nullptr), nullptr);
}

TEST_F(Widgets, AGaugeFillsItsShareFromEitherEnd) {
    // The gauge has 99 pixels to fill: 25 percent is 24.75, cut to 24, and counted from the right
    // end it starts at 110 - 24 = 86. A share of 150 is held to the full 99.
    GsUIDrawGraphGage(10, 10, 100, 6, 0x8410, 25, false, true);
    EXPECT_EQ(boundsOf(0x8410), makeRect(86, 11, 24, 5));
    GsUIDrawGraphGage(10, 10, 100, 6, 0x8410, 150, false, false);
    EXPECT_EQ(boundsOf(0x8410), makeRect(11, 11, 99, 5));
}

TEST_F(Widgets, KeysAndPressesChooseAndConfirmAButton) {
    open(POPUP_TYPE_YES_NO);
    EXPECT_EQ(manager.PopupKeyProcess(MC_KEY_LEFT), kNoAnswer);
    manager.DrawPopup();
    EXPECT_GE(boundsOf(MC_grpGetPixelFromRGB(8, 170, 255)).x, 203);
    EXPECT_EQ(manager.PopupKeyProcess(MC_KEY_SELECT), 1);
    EXPECT_EQ(manager.topPopup(), nullptr);

    open(POPUP_TYPE_YES_NO);
    // A first press only chooses the button, a press elsewhere leaves that choice alone, and the
    // second press on the button confirms it.
    EXPECT_EQ(manager.PopupPointerProcess({210, 165}), kNoAnswer);
    EXPECT_EQ(manager.PopupPointerProcess({10, 10}), kNoAnswer);
    EXPECT_EQ(manager.PopupPointerProcess({210, 165}), 1);
}

TEST_F(Widgets, ASpinnerWrapsAndTellsTheCallback) {
    std::vector<int> codes;
    CGsUIPopupUI& popup = open(POPUP_TYPE_OK);
    popup.m_userData = &codes;
    popup.m_callback = [](void* seen, int code) {
        static_cast<std::vector<int>*>(seen)->push_back(code);
        return code == MC_KEY_BACK ? 7 : kNoAnswer;
    };
    popup.AddObj(POPUP_OBJ_COUNT, 0, 0, 40, 15, nullptr, 12, 12);
    for (const int key : {MC_KEY_UP, MC_KEY_DOWN, MC_KEY_SELECT}) {
        EXPECT_EQ(manager.PopupKeyProcess(key), kNoAnswer);
    }
    EXPECT_EQ(manager.PopupKeyProcess(MC_KEY_BACK), 7);
    // UP from the maximum 12 goes to 1 and DOWN returns to 12 (0xC), the value standing in the low
    // 16 bits of the code. BACK is answered with the callback's own 7.
    EXPECT_THAT(codes, ElementsAre(0x50001, 0x5000C, 0x30000, MC_KEY_BACK));
}

TEST_F(Widgets, ASpinnerShowsAllTheDigitsOfItsMaximum) {
    const Pixel16 shown = MC_grpGetPixelFromRGB(0x8F, 0xFF, 0x00);
    const auto inkOf = [&](int value, int maximum) {
        screen.fill(0);
        CGsUIPopupCount count(value, maximum);
        count.m_rect = makeRect(100, 100, 40, 15);
        count.Draw(0, 0, 0);
        return boundsOf(shown);
    };
    // A digit is 5 pixels wide with 1 after it: the 0 in front of the 1 is drawn.
    EXPECT_EQ(inkOf(1, 12).w, inkOf(1, 9).w + 6);
    EXPECT_EQ(inkOf(12, 12).w, inkOf(1, 12).w);
}

TEST_F(Widgets, ATallTextScrollsToItsLastLineAndNoFurther) {
    CGsUIPopupText text("!cFF0000H!N!c00FF00H!N!c0000FFH", 40, 28);
    text.m_rect = makeRect(0, 0, 40, 28);
    for (int press = 0; press < 3; ++press) {
        // Lines are 14 pixels apart and two fit in 28, so one press reaches the end; the other two
        // are still consumed but move nothing.
        EXPECT_EQ(text.KeyPressed(MC_KEY_DOWN), CGsUIPopupObj::kConsumed);
    }
    EXPECT_EQ(text.KeyPressed(MC_KEY_SELECT), MC_KEY_SELECT);
    text.Draw(0, 0, 0);
    EXPECT_EQ(boundsOf(kRed).w, 0);
    EXPECT_EQ(boundsOf(kBlue).y - boundsOf(kGreen).y, 14);
}

TEST_F(Widgets, ATimedPopupGoesAwayAfterThreeSeconds) {
    open(POPUP_TYPE_TIMED);
    shell.passTime(2999);
    EXPECT_NE(manager.topPopup(), nullptr);
    shell.passTime(1);
    EXPECT_EQ(manager.topPopup(), nullptr);

    // The time of a popup that was taken away early is not another popup's.
    open(POPUP_TYPE_TIMED);
    manager.DeletePopup();
    open(POPUP_TYPE_YES_NO);
    shell.passTime(3000);
    EXPECT_NE(manager.topPopup(), nullptr);
}

}  // namespace
