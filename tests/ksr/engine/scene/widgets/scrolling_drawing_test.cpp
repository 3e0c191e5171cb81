// What the scrolling window, its indicators, the slider and the tiled background draw.
#include <gtest/gtest.h>

#include "desktop/native/surface.h"
#include "ksr/engine/scene/widgets/scrollbar.h"
#include "ksr/engine/scene/widgets/scrolling_back.h"
#include "ksr/engine/scene/widgets/shape_elements.h"
#include "ksr/engine/scene/widgets/slider.h"
#include "tests/support/ksr/scene_stage.h"

namespace {

using support::SceneStage;

// Pixels are compared for equality, so a colour that blending or filtering has altered counts as
// neither of these.
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kBlue = 0x0000FF;

BaseElement* block(int width, RGBAColor color) {
    RectangleElement* element = autoreleased(new RectangleElement)->init();
    element->width = width;
    element->height = 4;
    element->color = color;
    return element;
}

ScrollableContainer* window(float size, float contentSize) {
    return autoreleased(new ScrollableContainer)
        ->initWithWidthHeightContainerWidthHeight(size, size, contentSize, contentSize);
}

/// 128 x 64: red on the left, blue on the right.
Texture2D* twoColours() {
    return SceneStage::makeSheet({{{0, 0, 64, 64}, kRed}, {{64, 0, 64, 64}, kBlue}});
}

// The surface is declared before the stage, so it is built first and destroyed last, and exists
// for as long as the stage does.
class ScrollingDrawingTest : public testing::Test {
protected:
    /// A line of pixels in runs, as "2r 3b": red, blue or "." for anything else.
    std::string runs(BaseElement* element, int length, bool vertical = false) {
        // Draws one fresh frame and reads a single line from it: row 2, or column 2 when vertical.
        // Both lie inside the blocks, which are 4 high, and inside the scrollbars, which are 6
        // thick.
        SceneStage::beginFrame();
        element->draw();
        const desktop::Picture picture = surface.capture();
        const auto letterAt = [&](int i) {
            const uint32_t rgb = vertical ? picture.at(2, i) : picture.at(i, 2);
            return rgb == kRed ? 'r' : rgb == kBlue ? 'b' : '.';
        };
        std::string text;
        // `end` runs ahead of `start` until the letter changes. The test for `length` comes first,
        // so no pixel past the line is read and the last run is still closed. Three pixels r, r, b
        // give "2r" at end 2 and "1b" at end 3.
        for (int start = 0, end = 1; start < length; ++end) {
            if (end == length || letterAt(end) != letterAt(start)) {
                text += (start == 0 ? "" : " ") + std::to_string(end - start) + letterAt(start);
                start = end;
            }
        }
        return text;
    }

    desktop::Surface surface{320, 480};
    SceneStage stage;
};

// The scroll of 2.6 is drawn as 3, so the red block covers 2 to 12 and the window, which begins at
// 5, leaves 7 of it. The blue block lies outside the window but still gets its position, 5 + 80 -
// 3 = 82. The stored scroll keeps its fraction.
TEST_F(ScrollingDrawingTest, TheWindowClipsRoundsAndStillPlacesWhatItSkips) {
    ScrollableContainer* strip = window(20, 100);
    strip->x = 5;
    BaseElement* far = block(10, blueRGBA);
    far->x = 80;
    strip->addChild(block(10, redRGBA));
    strip->addChild(far);
    strip->setScroll({2.6f, 0});
    EXPECT_EQ(runs(strip, 100), "5. 7r 88.");
    EXPECT_EQ(far->drawX, 82);
    EXPECT_EQ(strip->getScroll().x, 2.6f);
}

TEST_F(ScrollingDrawingTest, TheScrollerShowsTheShareAndThePosition) {
    for (const bool vertical : {false, true}) {
        ScrollableContainer* strip = window(20, 80);
        strip->setScroll({20, 20});
        Scrollbar* bar = autoreleased(new Scrollbar);
        bar->initWithWidthHeightVertical(vertical ? 6 : 42, vertical ? 42 : 6, vertical);
        bar->backColor = blueRGBA;
        bar->scrollerColor = redRGBA;
        // Without a provider not even the background is drawn.
        EXPECT_EQ(runs(bar, 50, vertical), "50.");
        bar->provider = strip;
        // The numbers fit a border of 1 at both ends of the 42. The window shows 20 of 80, so the
        // scroller takes 10 of the inner 40. It has gone 20 of the 60 it can scroll, so it stands
        // a third of the way along the free 30, at 1 + 10 = 11.
        EXPECT_EQ(runs(bar, 50, vertical), "11b 10r 21b 8.");
        // Content smaller than its window, and a window of no size, both hide the whole bar.
        for (ScrollableContainer* nothingToScroll : {window(20, 10), window(0, 10)}) {
            bar->provider = nothingToScroll;
            bar->update(0);
            EXPECT_EQ(runs(bar, 50, vertical), "50.");
        }
    }
}

TEST_F(ScrollingDrawingTest, TheBulletOfTheCurrentWindowIsMarked) {
    ScrollableContainer* strip = window(20, 60);
    strip->setScroll({22, 0});
    BulletScrollbar* bar = autoreleased(new BulletScrollbar);
    bar->initWithBulletTextureandTotalBullets(twoColours(), 3)->provider = strip;
    // Three bullets of 64 with two gaps of 5 between them.
    EXPECT_EQ(bar->width, 202);
    // A scroll of 22 in windows of 20 is nearest to the second window, so the middle bullet uses
    // the blue quad.
    EXPECT_EQ(runs(bar, 210), "64r 5. 64b 5. 64r 8.");
}

TEST_F(ScrollingDrawingTest, TheBackgroundRepeatsItsTextureFromTheCamerasPlaceInIt) {
    ScrollingBack* back = autoreleased(new ScrollingBack);
    back->initWithImageRowsColumnsmaxCameraWidthHeight(twoColours(), -1, -1, 320, 480);
    // Enough tiles to cover the camera wherever a tile begins: 320 / 128 rounds up to 3 and 480 /
    // 64 to 8, with one more each way.
    EXPECT_EQ(back->totalQuads, 4 * 9);
    back->updateWithCameraPosandWorldPos({128 + 44, 70}, {10, 0});
    // The camera is 172 - 128 = 44 into a tile, which leaves 20 of its red half. The world
    // position moves the whole pattern right by 10.
    EXPECT_EQ(runs(back, 320), "10. 20r 64b 64r 64b 64r 34b");
    // Left of the origin the first tile still begins at or before the camera.
    back->updateWithCameraPosandWorldPos({-20, 70}, vectZero);
    EXPECT_EQ(runs(back, 320), "20b 64r 64b 64r 64b 44r");

    // A missing texture must draw nothing, even though rows and columns were asked for.
    ScrollingBack* empty = autoreleased(new ScrollingBack);
    empty->initWithImageRowsColumnsmaxCameraWidthHeight(nullptr, 2, 2, 320, 480);
    empty->updateWithCameraPosandWorldPos({5, 5}, vectZero);
    EXPECT_EQ(runs(empty, 320), "320.");
}

// The test is its own delegate, so `told` holds the reported values in the order they came.
class SliderTest : public ScrollingDrawingTest, public SliderDelegate {
protected:
    // Back and fill are 110 wide, so a nub of 10 has 100 units to travel.
    Slider* makeSlider(float min, float max, float step, int nubWidth = 10) {
        Slider* slider = autoreleased(new Slider);
        slider->initWithBackFillNubMinMaxStep(block(110, blueRGBA), block(110, redRGBA),
                                              SceneStage::makeElement({0, 0, 1.0f * nubWidth, 4}),
                                              min, max, step);
        slider->delegate = this;
        slider->draw();
        return slider;
    }

    void sliderValueChanged(Slider*, float value) override { told.push_back(value); }

    std::vector<float> told;
};

TEST_F(SliderTest, AValueSnapsToTheNearerStepOrIsIgnored) {
    Slider* slider = makeSlider(10, 50, 10);
    // The cases share one slider, and each starts from the value the last one left. 25 lies midway
    // and goes down to 20, while 9 is below the minimum and leaves the 30 from the case before.
    const std::pair<float, float> cases[] = {{24, 20}, {25, 20}, {26, 30},
                                             {9, 30},  {61, 30}, {56, 60}};
    for (const auto& [given, kept] : cases) {
        slider->setValue(given);
        EXPECT_EQ(slider->value, kept) << given;
    }
}

TEST_F(SliderTest, DraggingTheNubReportsValuesAndMovesTheFill) {
    Slider* slider = makeSlider(0, 10, Slider::kContinuous);
    // The nub covers 0 to 10 and its right edge does not count as a hit.
    EXPECT_FALSE(slider->onTouchDownXY(10, 2));
    EXPECT_TRUE(slider->onTouchDownXY(4, 2));
    for (const float finger : {300, -20, 54}) {
        slider->onTouchMoveXY(finger, 2);
    }
    slider->onTouchUpXY(54, 2);
    slider->onTouchMoveXY(70, 2);
    // The nub was taken at 4, so a finger at 54 has moved it by 50 of its 100 units, which is 5.
    // The two far positions are held to the ends of the range, and the move after the release
    // reports nothing.
    EXPECT_EQ(told, (std::vector<float>{10, 0, 5}));
    // The fill reaches the middle of the nub, 50 + 5.
    EXPECT_EQ(runs(slider, 120), "55r 55b 10.");
}

TEST_F(SliderTest, NoRangeAndNoRoomLeaveTheNubAtTheStart) {
    // Minimum equals maximum and the nub is as wide as the track, so both the range and the travel
    // are zero. A division by either would show here as a value that is not 3 or a nub that is not
    // at 0.
    Slider* slider = makeSlider(3, 3, 0, 110);
    slider->onTouchDownXY(4, 2);
    slider->onTouchMoveXY(4, 2);
    EXPECT_EQ(slider->value, 3);
    EXPECT_EQ(slider->nub->x, 0);
}

}  // namespace
