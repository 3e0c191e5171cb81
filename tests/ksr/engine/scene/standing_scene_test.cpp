/*
 * Runs a small scene for 200 frames and checks that the frame loop allocates nothing on the heap,
 * issues a fixed number of draw calls and leaves the matrix stack balanced. All objects are built
 * first and put under one root. Only then do the counters start, and the loop moves the camera,
 * updates the tree and draws it.
 */
#include <gtest/gtest.h>

#include "ksr/engine/graphics/shapes.h"
#include "ksr/engine/particles/animations_pool.h"
#include "ksr/engine/particles/presets.h"
#include "ksr/engine/scene/image/animation.h"
#include "ksr/engine/scene/image/tile_map.h"
#include "ksr/engine/scene/text/colored_text.h"
#include "tests/support/heap_watch.h"
#include "tests/support/ksr/scene_stage.h"
#include "tests/support/null_gl.h"

namespace {

class StandingSceneTest : public testing::Test, protected support::SceneStage {};

TEST_F(StandingSceneTest, UpdatingAndDrawingAllocatesNothing) {
    Texture2D* sheet = makeSheet({{{0, 0, 60, 60}}, {{64, 0, 8, 8}}});
    Animation* animation = Animation_create(sheet);
    // The quad sequence becomes timeline 0 and the scale keys join it, so both tracks keep
    // replaying through the 3.2 simulated seconds.
    animation->addAnimationDelayLoopFirstLast(0.05f, TIMELINE_REPLAY, 0, 1);
    animation->getTimeline(0)->addKeyFrame(scaleKey(1, 0));
    animation->getTimeline(0)->addKeyFrame(scaleKey(2, 0.1f));
    animation->playTimeline(0);

    Text* text = autoreleased(new ColoredText)->initWithFont(makeFont());
    text->setStringandWidth(NSS(U"ab [#ff0000]ba ab"), 50);
    Particles* points = autoreleased(new GLSun)->initWithTexture(sheet);
    Particles* quads = autoreleased(new GLGlassBreak)->initWithImageGrid(Image_create(sheet));
    points->startSystem(5);
    quads->startSystem(5);

    TileMap* map = autoreleased(new TileMap)->initWithRowsColumns(1, 1);
    map->setRepeatHorizontally(TILE_REPEAT_ALL);
    map->addTileQuadwithID(sheet, 0, 0);
    map->fillStartAtRowColumnRowsColumnswithTile(0, 0, 1, 1, 0);

    AnimationsPool* root = AnimationsPool::create();
    for (BaseElement* child : std::array<BaseElement*, 5>{map, animation, text, points, quads}) {
        root->addChild(child);
    }

    constexpr int kFrames = 200;
    const Vector curve[] = {{0, 0}, {10, 0}, {10, 10}};
    // Building the scene allocates, so both counts start only here; a set-up step moved below this
    // line would break the expected zero.
    support::nullGlCounts() = {};
    const support::AllocationCounter allocations;
    for (int frame = 0; frame < kFrames; ++frame) {
        beginFrame();
        // The camera travels to x = 597, far past the single 60-wide cell, so the repeated tiles
        // have to be placed anew on the way.
        map->updateWithCameraPos({frame * 3.0f, 0});
        root->update(0.016f);
        root->draw();
        drawCircle(0, 0, 9, 40, redRGBA);
        drawBezierPath(curve, 3, 10, redRGBA);
    }
    EXPECT_EQ(allocations.count(), 0u);
    // Eight calls per frame make 1600 in all.
    EXPECT_EQ(support::nullGlCounts().drawCalls, kFrames * 8);
    EXPECT_EQ(support::nullGlCounts().matrixDepth, 0);
}

}  // namespace
