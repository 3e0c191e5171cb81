// What the menus' own elements put on a real OpenGL ES surface.
#include <gtest/gtest.h>

#include "desktop/native/surface.h"
#include "ksr/engine/scene/widgets/scrollable_container.h"
#include "ksr/engine/scene/widgets/shape_elements.h"
#include "ksr/game/shell/menu/elements/cut_image.h"
#include "ksr/game/shell/menu/elements/menu_view.h"
#include "ksr/game/shell/menu/elements/monster_slot.h"
#include "ksr/game/shell/menu/elements/popup.h"
#include "tests/support/ksr/scene_stage.h"

namespace {

using support::SceneStage;

constexpr uint32_t kRed = 0xFF0000;

// Reaches from -100 to 580, so it covers all 520 rows of the surface even when shifted down by 20.
// Whatever is not red has been clipped or dimmed.
BaseElement* redSurface() {
    RectangleElement* element = autoreleased(new RectangleElement)->init();
    element->y = -100;
    element->width = 320;
    element->height = 680;
    element->color = redRGBA;
    return element;
}

/// Taller than the logical screen, which begins at row 20.
class MenuDrawingTest : public testing::Test {
protected:
    desktop::Picture drawn(BaseElement* element) {
        SceneStage::beginFrame();
        MenuView::createWithContent(element)->draw();
        return surface.capture();
    }

    /// The first red column of a row and the number of them.
    static std::pair<int, int> redRun(const desktop::Picture& picture, int row) {
        std::pair run{0, 0};
        // Walking from the right leaves the leftmost red column in `run`. A row without red gives
        // {0, 0}.
        for (int column = picture.width - 1; column >= 0; --column) {
            if (picture.at(column, row) == kRed) {
                run = {column, run.second + 1};
            }
        }
        return run;
    }

    desktop::Surface surface{320, 520};
    SceneStage stage{320, 520};
};

TEST_F(MenuDrawingTest, TheCreatureShowsThroughASlitThatMovesWithItsBox) {
    MonsterSlot* slot = MonsterSlot_create(nullptr);
    slot->container = autoreleased(new ScrollableContainer);
    slot->container->initWithWidthHeightContainerWidthHeight(320, 480, 2000, 480);
    slot->startX = 170;
    slot->endX = 330;
    slot->addChild(redSurface());
    // The slit is 100 wide and starts at 370 - scroll, so it moves left with the box: 370 - 250 =
    // 120. It is drawn from `startX` up to but not including `endX`: 170 and 329 show it, 169 and
    // 330 do not.
    const std::pair<float, std::pair<int, int>> cases[] = {
        {169, {0, 0}}, {170, {200, 100}}, {250, {120, 100}}, {329, {41, 100}}, {330, {0, 0}}};
    for (const auto& [scroll, slit] : cases) {
        slot->container->setScroll({scroll, 0});
        EXPECT_EQ(redRun(drawn(slot), 200), slit) << scroll;
    }
}

TEST_F(MenuDrawingTest, ACutImageLeavesOutTheChosenBorders) {
    CutImage* image = CutImage_create(SceneStage::makeSheet({{{0, 0, 10, 10}, kRed}}));
    // Two pixels go from each chosen side of the 10 by 10 picture: columns 2 to 9 remain, and rows
    // 20 to 27. The top is not chosen, so row 20 is still drawn.
    image->setCutFrom(LEFT | BOTTOM);
    const desktop::Picture picture = drawn(image);
    EXPECT_EQ(redRun(picture, 20), std::pair(2, 8));
    EXPECT_EQ(redRun(picture, 27), std::pair(2, 8));
    EXPECT_EQ(redRun(picture, 28), std::pair(0, 0));
}

TEST_F(MenuDrawingTest, APopupDimsTheWholeSurfaceWhileItsContentIsStillSmall) {
    Popup* popup = autoreleased(new Popup)->init();
    popup->addChild(redSurface());
    popup->hidePopup();
    // Halfway through hiding, the content has half its size, 160 of 320 columns starting at 80.
    // The corners lie outside the logical screen, yet they must be dimmed to half as well.
    popup->update(0.15f);
    BaseElement* scene = redSurface();
    scene->addChild(popup);
    const desktop::Picture picture = drawn(scene);
    EXPECT_NEAR(picture.at(0, 0) >> 16, 0x80, 1);
    EXPECT_NEAR(picture.at(319, 519) >> 16, 0x80, 1);
    EXPECT_EQ(redRun(picture, 260), std::pair(80, 160));
}

}  // namespace
