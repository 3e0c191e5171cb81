/*
 * Checks which quads the particle effects pick, and how their pieces are sized, thrown, slowed,
 * faded and removed. A sheet whose quads can be told apart by their texture coordinates lets the
 * tests read the choice back from the drawer. As the effects draw random values, the tests expect
 * ranges or sets, or compare a piece with its own starting state.
 */
#include "ksr/game/play/objects/particle_effects.h"

#include <set>

#include "ksr/engine/scene/image/image_multi_drawer.h"
#include "tests/ksr/game/play/objects/object_stage.h"

namespace {

using testing::ElementsAre;

class ParticleEffectsTest : public ObjectStage {
protected:
    // Large enough for a random choice among a few quads to hit each of them practically every
    // time.
    static constexpr int kPieces = 200;

    /// Ten quads of one pixel, whose left edges tell them apart.
    static Image* grid() {
        std::vector<support::SheetQuad> quads;
        for (float left = 0; left < 10; ++left) {
            quads.push_back({{left, 0, 1, 1}});
        }
        return Image_create(makeSheet(quads));
    }

    static std::set<int> quadsOf(const MultiParticles* effect) {
        std::set<int> quads;
        for (int i = 0; i < effect->liveCount; ++i) {
            // Texture coordinates are fractions of the sheet, so multiplying by its width gives
            // back the left edge, which is the quad's number.
            quads.insert(static_cast<int>(effect->drawer->texCoordinates[i].tlX * kSheetWidth));
        }
        return quads;
    }
};

TEST_F(ParticleEffectsTest, DirtFliesAheadSlowsAndFadesAtDoubleSpeed) {
    PumpDirt* dirt = autoreleased(new PumpDirt);
    dirt->initWithTotalParticlesAngleandImageGrid(kPieces, 0, grid())->startSystem(kPieces);
    EXPECT_THAT(quadsOf(dirt), ElementsAre(6, 7, 8));
    const Particle& piece = dirt->pool[0];
    // Copied before the step, since piece refers into the pool and changes with it.
    const float speed = piece.velocity.x;
    EXPECT_NEAR(speed, 495, 105);
    EXPECT_EQ(piece.quadWidth, 10);
    dirt->update(0.15f);
    // A piece starting at 400 moves 400 * 0.15 * 1.9 = 114 units in this step, not 60: its time
    // runs doubled, less what the slowing takes.
    EXPECT_NEAR(piece.position.x, speed * 0.15f * 1.9f, 0.01f);
    EXPECT_NEAR(piece.color.a, 0.3f, 0.001f);
}

TEST_F(ParticleEffectsTest, CrumbsHaveOneSizeAndAreThrownUp) {
    CandyBreak* crumbs = autoreleased(new CandyBreak);
    crumbs->initWithTotalParticlesandImageGrid(kPieces, grid())->startSystem(kPieces);
    EXPECT_THAT(quadsOf(crumbs), ElementsAre(3, 4, 5, 6, 7));
    // The quads are one pixel high, so this size comes from the effect and not from the picture.
    EXPECT_EQ(crumbs->pool[0].quadHeight, 16);
    EXPECT_LT(crumbs->pool[0].velocity.y, 0);
}

TEST_F(ParticleEffectsTest, StarsAreBornForASecondAndLiveForTwo) {
    StarsBreak* stars = autoreleased(new StarsBreak);
    stars->initWithTotalParticlesandImageGrid(2 * kPieces, grid())->startSystem(0);
    run(stars, 102);
    EXPECT_FALSE(stars->active);
    // Births stop after one second at about 200, half the capacity of 400. At 2.5 s the pieces
    // born in the first half second have outlived their two seconds, which leaves about 100.
    EXPECT_NEAR(stars->liveCount, 200, 2);
    run(stars, 148);
    EXPECT_NEAR(stars->liveCount, 100, 3);
}

}  // namespace
