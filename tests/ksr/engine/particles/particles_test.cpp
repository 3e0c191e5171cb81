/*
 * Checks particle systems and the pool that holds finished effects until they can be removed. Most
 * tests set a few birth values, start a system with some particles, advance it by fixed steps and
 * compare counts, positions, colours or quads that can be worked out by hand. The pool tests add
 * effects whose delegate is the pool, which is how it learns that they have ended, and then watch
 * its children over several updates.
 */
#include <gmock/gmock.h>

#include "ksr/engine/foundation/containers/dynamic_array.h"
#include "ksr/engine/particles/animations_pool.h"
#include "ksr/engine/particles/presets.h"
#include "ksr/engine/scene/image/animation.h"
#include "ksr/engine/scene/image/image_multi_drawer.h"
#include "tests/support/ksr/scene_stage.h"
#include "tests/support/null_gl.h"

namespace {

using testing::ElementsAre;

class ParticlesTest : public testing::Test, protected support::SceneStage {
protected:
    // By default nothing ends by itself: the emitter runs on and particles outlive the tests. A
    // test that needs an end sets its own duration or life.
    ParticlesTest() {
        points->duration = Particles::kForever;
        points->life = 100;
    }

    static std::vector<int> drawnAfterEach(Particles* system, float delta, int updates) {
        std::vector<int> counts;
        for (int i = 0; i < updates; ++i) {
            system->update(delta);
            counts.push_back(system->drawnCount);
        }
        return counts;
    }

    Image* pieces = Image_create(makeSheet({{{0, 0, 4, 2}}, {{64, 0, 4, 2}}}));
    Particles* points = autoreleased(new Particles)->initWithTotalParticles(3);
};

TEST_F(ParticlesTest, EmitsAtItsRateUpToTheCapacity) {
    points->rate = 4;
    points->startSystem(0);
    // At a rate of 4 a particle is due every 0.25 seconds, which is every second update. Counts
    // stop at 3, the capacity set in the fixture.
    EXPECT_THAT(drawnAfterEach(points, 0.125f, 9), ElementsAre(0, 0, 1, 1, 2, 2, 3, 3, 3));
    points->startSystem(50);
    EXPECT_EQ(points->liveCount, 3);
    EXPECT_FALSE(points->addParticle());
}

TEST_F(ParticlesTest, StopsAfterItsDurationWhileParticlesLiveOn) {
    points->rate = 1;
    points->duration = 1;
    points->startSystem(0);
    drawnAfterEach(points, 0.4f, 2);
    EXPECT_TRUE(points->active);
    // The time reaches 1.2 in the first of these updates, where the one particle appears. At 2.8 a
    // running emitter would have made a second, so the steady 1 shows that it stopped.
    EXPECT_THAT(drawnAfterEach(points, 0.4f, 5), ElementsAre(1, 1, 1, 1, 1));
    EXPECT_FALSE(points->active);
}

TEST_F(ParticlesTest, AcceleratesAwayFromTheOriginAndFades) {
    points->radialAcceleration = 10;
    points->tangentialAcceleration = 5;
    points->gravity = {0, 2};
    points->life = 4;
    points->colorAtBirth = solidOpaqueRGBA;
    points->startSystem(1);
    // The second particle is born at 30, while the first stays at the origin and has no direction
    // to be pushed in. After a second the first has just gravity's (0, 2). The other has speed 1
    // plus 10 outwards, and 5 sideways plus 2 of gravity, so it moves by (11, 7) to (41, 7).
    points->x = 30;
    points->speed = 1;
    points->addParticle();
    points->update(1);
    EXPECT_EQ(points->pointData[0].position, (Vector{0, 2}));
    EXPECT_EQ(points->pointData[1].position, (Vector{41, 7}));
    EXPECT_EQ(points->colorData[1], (RGBAColor{0.75f, 0.75f, 0.75f, 0.75f}));
}

TEST_F(ParticlesTest, ParticleBornWithoutLifeKeepsAFiniteColour) {
    // The colour change per second is the difference divided by the life, so a life of 0 needs a
    // change of zero instead of a division.
    points->life = 0;
    points->colorAtDeath = redRGBA;
    points->startSystem(1);
    EXPECT_EQ(points->pool[0].colorDelta, transparentRGBA);
}

TEST_F(ParticlesTest, LastParticleTakesADeadOnesSlotWithItsPicture) {
    auto* quads = autoreleased(new MultiParticles)->initWithTotalParticlesandImageGrid(2, pieces);
    quads->life = 9;
    quads->size = 2;
    quads->speed = 8;
    quads->startSystem(2);
    // The first particle runs out in the first update, is still drawn there and goes in the
    // second. The changed texture coordinate marks the last particle, so its picture can be
    // recognized in slot 0.
    quads->pool[0].lifeLeft = 0.1f;
    quads->drawer->texCoordinates[1].tlY = 0.5f;
    EXPECT_THAT(drawnAfterEach(quads, 0.25f, 2), ElementsAre(2, 1));
    EXPECT_EQ(quads->drawer->texCoordinates[0].tlY, 0.5f);
    // Two updates of 0.25 at speed 8 bring the centre to x = 4. The 4x2 picture at size 2 is 8x4,
    // so it spans 0 to 8 and -2 to 2.
    const Quad3D& placed = quads->drawer->vertices[0];
    EXPECT_THAT((std::array{placed.tlX, placed.tlY, placed.brX, placed.brY}),
                ElementsAre(0, -2, 8, 2));
}

TEST_F(ParticlesTest, RotatingQuadsAgeTwiceButSpinOncePerUpdate) {
    auto* quads = autoreleased(new RotateableMultiParticles);
    quads->initWithTotalParticlesandImageGrid(1, pieces);
    quads->life = 1;
    quads->size = 1;
    quads->spin = 360;
    quads->startSystem(1);
    quads->update(0.25f);
    // A quarter of a second at 360 degrees is a quarter turn, which takes the corner (-2, -1) to
    // (1, -2); spinning twice would give (2, 1). Ageing by 0.5 per update uses up the life of 1 in
    // two updates, so the third draws nothing.
    EXPECT_NEAR(quads->drawer->vertices[0].tlX, 1, 1e-5);
    EXPECT_NEAR(quads->drawer->vertices[0].tlY, -2, 1e-5);
    EXPECT_THAT(drawnAfterEach(quads, 0.25f, 2), ElementsAre(1, 0));
}

TEST_F(ParticlesTest, BirthValuesSpreadOverTheWholeVariance) {
    auto* fireworks =
        autoreleased(new GLFireworks)->initWithTotalParticlesandImageGrid(200, pieces);
    fireworks->startSystem(200);
    std::vector<float> speeds;
    for (int i = 0; i < fireworks->liveCount; ++i) {
        speeds.push_back(vectLength(fireworks->pool[i].velocity));
        EXPECT_GT(fireworks->pool[i].velocity.y, 0);
    }
    // The speeds are spread around 350 by 48 either way, and with 200 samples the extremes must
    // come close to both ends.
    EXPECT_NEAR(*std::min_element(speeds.begin(), speeds.end()), 302, 2.1);
    EXPECT_NEAR(*std::max_element(speeds.begin(), speeds.end()), 398, 2.1);
}

TEST_F(ParticlesTest, FailsWithoutMemoryAndGivesItsBuffersBack) {
    const int buffers = support::nullGlCounts().liveBuffers;
    for (const int capacity : {5, INT32_MAX}) {
        auto* system = new Particles;
        EXPECT_EQ(system->initWithTotalParticles(capacity) != nullptr, capacity == 5);
        // A failed init leaves the object to its caller, so it is released in both cases, and
        // releasing must cope with buffers that were never made.
        system->release();
        EXPECT_EQ(support::nullGlCounts().liveBuffers, buffers);
    }
}

TEST_F(ParticlesTest, PoolDropsFinishedEffectsInTheNextUpdateAndClosesTheGaps) {
    AnimationsPool* pool = AnimationsPool::create();
    BaseElement* fading = makeElement();
    BaseElement* staying = makeElement();
    fading->playTimeline(fading->addTimeline(Timeline::create({scaleKey(1, 0), scaleKey(0, 1)})));
    fading->getTimeline(0)->delegate = pool;
    points->delegate = pool;
    points->startSystem(0);
    for (BaseElement* child : std::array<BaseElement*, 3>{fading, points, staying}) {
        pool->addChild(child);
    }

    // The fade ends in this update, but the pool's children are being walked through, so the
    // element is just noted and leaves in the next one.
    pool->update(1);
    EXPECT_EQ(pool->childsCount(), 3);
    pool->update(1);
    EXPECT_EQ(pool->getChild(0), points) << "an active system without particles is not finished";
    EXPECT_EQ(fading->parent, nullptr);

    // Stopping an empty system finishes it. Again one update notices this and the following one
    // removes it, after which the removal list must be empty.
    points->stopSystem();
    pool->update(1);
    pool->update(1);
    EXPECT_EQ(pool->childsCount(), 1);
    EXPECT_EQ(pool->getChild(0), staying);
    EXPECT_EQ(pool->elementsToRemove->count(), 0);
}

TEST_F(ParticlesTest, PooledEffectThatChainsStaysUntilItsLastSequenceEnds) {
    AnimationsPool* pool = AnimationsPool::create();
    Animation* effect = Animation_create(makeSheet({}));
    effect->addAnimationDelayLoopFirstLast(0.1f, TIMELINE_NO_LOOP, 0, 1);
    effect->addAnimationDelayLoopFirstLast(0.1f, TIMELINE_NO_LOOP, 2, 3);
    // The end of the first sequence starts the second, so although the pool is the delegate of
    // both, the effect must not be dropped at that point.
    effect->switchToAnimationatEndOfAnimationDelay(1, 0, 0.1f);
    for (const int id : {0, 1}) {
        effect->getTimeline(id)->delegate = pool;
    }
    pool->addChild(effect);
    effect->playTimeline(0);

    std::vector<int> quads;
    for (int i = 0; i < 3; ++i) {
        pool->update(0.1f);
        quads.push_back(effect->quadToDraw);
    }
    EXPECT_THAT(quads, ElementsAre(1, 2, 3));
    EXPECT_EQ(pool->getChild(0), effect) << "the second sequence has only just ended";
    pool->update(0.1f);
    EXPECT_EQ(pool->childsCount(), 0);
}

}  // namespace
