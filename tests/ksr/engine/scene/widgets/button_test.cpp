/*
 * Checks plain, toggle and push buttons by sending them touches at given points. The fixture is
 * the delegate and collects the IDs of reported presses, while the tests also look at which of the
 * two faces is showing. A press starts only inside the button's zone, but moving and releasing are
 * allowed a margin of 15 around it.
 */
#include <gmock/gmock.h>

#include "ksr/engine/graphics/texture_2d.h"
#include "ksr/engine/scene/widgets/push_button.h"
#include "ksr/engine/scene/widgets/toggle_button.h"
#include "tests/support/ksr/scene_stage.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ButtonTest : public testing::Test, protected support::SceneStage, public ButtonDelegate {
protected:
    void onButtonPressed(int buttonID) override { pressed.push_back(buttonID); }

    static BaseElement* face() { return makeElement({0, 0, 100, 40}); }

    /// 100 x 40, with its top-left corner at (50, 50 * id).
    template <class Kind>
    Kind* make(int id) {
        Kind* button = autoreleased(new Kind);
        // The up face is twice as large on purpose: the button takes its size from the down face,
        // so a touch at x = 150 has to miss.
        button->initWithUpElementDownElementandID(makeElement({0, 0, 200, 80}), face(), id);
        button->x = 50;
        button->y = 50.0f * id;
        button->delegate = this;
        // Touches are tested against the computed corner, which has to follow the new x and y
        // without a draw.
        calculateTopLeft(button);
        return button;
    }

    static void tap(BaseElement* element, float x, float y) {
        element->onTouchDownXY(x, y);
        element->onTouchUpXY(x, y);
    }

    static bool showsDown(Button* button) {
        const bool down = button->getChild(Button::kDownElement)->isEnabled();
        // Exactly one of the two faces may be visible.
        EXPECT_NE(button->getChild(Button::kUpElement)->visible, down);
        return down;
    }

    std::vector<int> pressed;
};

// The button covers x from 50 to 150 and y from 50 to 90, with the left edge inside and the right
// one outside. With the margin the right limit is 165, so a release at 164 counts and one at 165
// does not. A release with no press before it is ignored, and one outside still brings back the up
// face.
TEST_F(ButtonTest, TakesAnExactTouchAndAForgivingRelease) {
    Button* button = make<Button>(1);
    EXPECT_FALSE(button->onTouchDownXY(49, 60));
    EXPECT_FALSE(button->onTouchDownXY(150, 60));
    EXPECT_FALSE(button->onTouchUpXY(60, 60));

    EXPECT_TRUE(button->onTouchDownXY(50, 60));
    EXPECT_TRUE(showsDown(button));
    EXPECT_FALSE(button->onTouchUpXY(165, 60));
    EXPECT_FALSE(showsDown(button));
    EXPECT_THAT(pressed, IsEmpty());

    button->onTouchDownXY(50, 60);
    EXPECT_TRUE(button->onTouchMoveXY(35, 35));
    EXPECT_TRUE(button->onTouchUpXY(164, 60));
    EXPECT_THAT(pressed, ElementsAre(1));
}

// At x = 30 the finger is past the limit of 35. That ends the press for good, so coming back and
// releasing inside reports nothing.
TEST_F(ButtonTest, StrayingGivesThePressUp) {
    Button* button = make<Button>(1);
    button->onTouchDownXY(60, 60);
    EXPECT_FALSE(button->onTouchMoveXY(30, 60));
    EXPECT_FALSE(button->onTouchMoveXY(60, 60));
    EXPECT_FALSE(button->onTouchUpXY(60, 60));
    EXPECT_THAT(pressed, IsEmpty());
}

// Growing by 1, 2, 3 and 4 gives x from 49 up to 152 and y from 47 up to 94, far limits excluded.
// A forced rectangle is relative to the button's corner and replaces the grown zone: 20 wide from
// 50 ends before 70.
TEST_F(ButtonTest, TheZoneGrowsOrIsReplaced) {
    Button* button = make<Button>(1);
    const auto takes = [&](float x, float y) {
        return button->isInTouchZoneXYforTouchDown(x, y, true);
    };
    button->setTouchIncreaseLeftRightTopBottom(1, 2, 3, 4);
    EXPECT_TRUE(takes(49, 47) && takes(151, 93));
    EXPECT_FALSE(takes(48, 60) || takes(152, 60) || takes(60, 46) || takes(60, 94));
    button->forceTouchRect({0, 0, 20, 20});
    EXPECT_TRUE(takes(69, 69));
    EXPECT_FALSE(takes(49, 60) || takes(70, 60));
}

TEST_F(ButtonTest, AButtonOfTwoPicturesTakesTheSizeOfTheDownOne) {
    // Four bytes for each of the 40 x 20 pixels.
    const std::vector<uint8_t> pixels(40 * 20 * 4, 0xFF);
    Texture2D* down = autoreleased(new Texture2D);
    down->imageLoaded(pixels.data(), 40, 20);
    down->setScale(1, 1);
    Button* button = Button::createWithTextureUpDownID(makeSheet({}), down, 3);
    EXPECT_EQ(button->buttonID, 3);
    EXPECT_EQ(button->width, 40);
    EXPECT_EQ(button->height, 20);
    EXPECT_EQ(button->getChild(Button::kUpElement)->width, SceneStage::kSheetWidth);
    EXPECT_FALSE(showsDown(button));
}

TEST_F(ButtonTest, AToggleSwitchesOncePerPress) {
    ToggleButton* toggle = autoreleased(new ToggleButton);
    toggle->initWithUpElement1DownElement1UpElement2DownElement2andID(face(), face(), face(),
                                                                      face(), 7);
    toggle->delegate = this;
    // The taps at x = 105 land only in the extra 10 on the right of the 100-wide faces. The second
    // tap meets the other inner button, so the zone must have grown for both.
    toggle->setTouchIncreaseLeftRightTopBottom(0, 10, 0, 0);
    EXPECT_FALSE(toggle->on());
    tap(toggle, 105, 5);
    EXPECT_TRUE(toggle->on());
    EXPECT_FALSE(toggle->button1->visible);
    tap(toggle, 105, 5);
    EXPECT_FALSE(toggle->on());
    EXPECT_THAT(pressed, ElementsAre(7, 7));
}

// Pushing one button lets go of the one pushed before. Only a tap that pushes a button is
// reported: tapping the pushed one again, calling pushButton and unpushing by a tap leave the log
// at 1 and 2.
TEST_F(ButtonTest, AGroupKeepsOneButtonPushed) {
    PushButtonGroup* group = autoreleased(new PushButtonGroup);
    group->init();
    const std::array buttons{make<PushButton>(1), make<PushButton>(2), make<PushButton>(3)};
    for (PushButton* button : buttons) {
        group->addChild(button);
    }
    const auto shown = [&] {
        return std::array{showsDown(buttons[0]), showsDown(buttons[1]), showsDown(buttons[2])};
    };
    tap(group, 60, 60);
    tap(group, 60, 110);
    tap(group, 60, 110);
    EXPECT_THAT(shown(), ElementsAre(false, true, false));
    group->pushButton(3);
    EXPECT_THAT(shown(), ElementsAre(false, false, true));
    // Without this a tap on the pushed button would leave it pushed, as the repeated tap on the
    // second one shows.
    buttons[2]->canUnpush = true;
    tap(group, 60, 160);
    EXPECT_THAT(shown(), ElementsAre(false, false, false));
    EXPECT_THAT(pressed, ElementsAre(1, 2));
}

TEST_F(ButtonTest, APushButtonMayWaitForTheRelease) {
    PushButton* button = make<PushButton>(1);
    button->pushOnRelease = true;
    button->onTouchDownXY(60, 60);
    EXPECT_THAT(pressed, IsEmpty());
    // 10 to the left of the button, but within the margin for a release.
    EXPECT_TRUE(button->onTouchUpXY(40, 60));
    EXPECT_EQ(button->state, BUTTON_PUSHED);
    EXPECT_THAT(pressed, ElementsAre(1));
}

}  // namespace
