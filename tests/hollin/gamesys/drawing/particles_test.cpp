/*
 * Runs particle emitters through the plain manager and the layered one, checking their files,
 * motion, limits and drawing. A test creates emitters from a record or a `.ptc` asset, advances
 * them with an update that takes the camera position, then draws and looks for coloured dots or
 * reads the counters. The sprites are single pixels, so a dot's place gives the particle's
 * position plus the offset of the frame part on show. Emitters belong to their manager, which
 * deletes finished ones during updates, so a pointer from `create` may not outlive the next
 * update.
 */
#include <gmock/gmock.h>

#include <set>

#include "formats/ptc_writer.h"
#include "formats/pzd_writer.h"
#include "formats/pzf_writer.h"
#include "hollin/gamesys/files/whole_files.h"
#include "hollin/gamesys/particles/layered_particles.h"
#include "hollin/gamesys/particles/particle_manager.h"
#include "tests/hollin/gamesys/drawing/facade_fixture.h"
#include "tests/support/heap_watch.h"
#include "tests/support/hollin/all_workers.h"

namespace {

// Frame numbers inside "dots.pzx"; they must match the entries filled in by the `ParticleTest`
// constructor.
enum Frame { RED_THEN_GREEN, RED_DOT, GREEN_DOT, NO_PARTS };

/// One particle an update, which stays where it is born and lives for `life` ticks.
tagGsEmitter stillRecord(uint16_t life) {
    tagGsEmitter record;
    record.angleSpread = record.speed = record.speedSpread = 0;
    record.emission = 1;
    record.emissionSpread = record.lifeSpread = 0;
    record.life = life;
    record.drawOp = DRAWOP_COPY;
    return record;
}

class ParticleTest : public FacadeTest {
protected:
    ParticleTest() {
        const formats::RunLengthPzd dots{{kRed, kGreen}, {{{1, 1, {0}}}, {{1, 1, {1}}}}};
        formats::PzfFile frames;
        // A part is an image number with an x and y offset. The green part sits one pixel higher,
        // so a dot's colour and row both tell which part was drawn.
        frames.at(RED_THEN_GREEN).parts = {{0, 0, 0}, {1, 0, -1}};
        frames.at(RED_DOT).parts = {{0, 0, 0}};
        frames.at(GREEN_DOT).parts = {{1, 0, 0}, {1, 0, -10}};
        // Asking for the entry creates it, which gives a frame that exists but has nothing to
        // draw, unlike the number 999 used below.
        frames.at(NO_PARTS);
        shell.addAsset("dots.pzx", formats::writePackage(writePzd(dots), writePzf(frames)));
    }

    support::AllWorkers workers;
};

class Particles : public ParticleTest {
protected:
    void SetUp() override { ASSERT_TRUE(manager.InitParticleSystem("dots.pzx", 256, true)); }

    // A null record selects the built-in one. With `generating` false the emitter makes
    // `maxParticles` in total and ends; with true it keeps replacing those that die.
    CGsEmitter* create(const tagGsEmitter* record, int maxParticles, bool generating = false) {
        return manager.CreateEmitter(record, 100, 50, RED_THEN_GREEN, maxParticles, generating,
                                     false, false);
    }
    CGsEmitter* createFrom(const char* name) {
        // `kRecordMaxParticles` is passed in place of a number, leaving the maximum to the loaded
        // record.
        return manager.CreateEmitter(0, 0, RED_DOT, kRecordMaxParticles, false, name, false, false);
    }

    CGsParticleMgr manager;
};

TEST_F(Particles, ReadWriteAndSaveTheSameFile) {
    const formats::Bytes file = {0xFF, 0xFF, 2,    0,    3,    0,  0,  1,  4, 0,  0,  0,  5,
                                 0,    6,    0,    7,    0,    8,  0,  9,  0, 0,  0,  10, 0,
                                 0,    0,    11,   0,    0,    0,  12, 0,  0, 0,  13, 0,  0,
                                 0,    0xFE, 0xFF, 0xFF, 0xFF, 15, 0,  16, 0, 17, 1,  18};
    shell.addAsset("a.ptc", file);
    const CGsEmitter* emitter = createFrom("a.ptc");
    ASSERT_NE(emitter, nullptr);
    // Neighbouring fields hold different values, so two fields read in the wrong order would show
    // up here. Writing the record back must then reproduce the file byte for byte.
    const tagGsEmitter& r = emitter->GetRecord();
    EXPECT_THAT(
        (std::vector<int>{r.angle, r.angleSpread, r.speed, r.speedSpread, r.emission,
                          r.emissionSpread, r.life, r.lifeSpread, r.startValue, r.startValueSpread,
                          r.endValue, r.endValueSpread, r.accelerationX, r.accelerationY,
                          r.birthSpreadX, r.birthSpreadY, r.maxParticles, r.drawOp}),
        testing::ElementsAreArray(
            {-1, 2, 0x1000003, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, -2, 15, 16, 273, 18}));
    EXPECT_EQ(formats::writePtc(r), file);

    formats::Bytes saved(file.size());
    ASSERT_TRUE(emitter->Save("saved.ptc"));
    ASSERT_TRUE(CGsFile().Load(saved.data(), "saved.ptc", saved.size()));
    EXPECT_EQ(saved, file);
}

TEST_F(Particles, RefuseUnsoundFilesAndKeepTheLastGoodOne) {
    formats::Bytes file = formats::writePtc(stillRecord(9));
    shell.addAsset("good.ptc", file);
    // The draw operation is the last byte, and valid ones lie below `kDrawOpCount`, so this is the
    // smallest value to be refused. Removing the byte afterwards makes the file one byte too
    // short.
    file.back() = kDrawOpCount;
    shell.addAsset("op.ptc", file);
    file.pop_back();
    shell.addAsset("short.ptc", file);

    ASSERT_NE(createFrom("good.ptc"), nullptr);
    for (const char* name : {"op.ptc", "short.ptc", "missing.ptc", ""}) {
        EXPECT_EQ(createFrom(name), nullptr) << name;
    }
    // With the asset gone, the record can come only from what the manager kept of the first load.
    // The four failed loads in between must not have displaced it.
    shell.hideAsset("good.ptc");
    const CGsEmitter* again = createFrom("good.ptc");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetRecord().life, 9);
}

TEST_F(Particles, MoveAndShowThePartOfTheirAge) {
    tagGsEmitter record = stillRecord(3);
    // 512 units make one pixel, so this is 4 pixels a tick, with 2 pixels a tick added to the
    // downward speed.
    record.speed = 4 * 512;
    record.accelerationY = 2 * 512;
    create(&record, 1);
    // The camera at (10, 5) puts the birth point at (90, 45), and the green part shows at 44.
    // Without the part offsets y runs 45, 45, 47, 51: each step uses the speed from before that
    // tick's acceleration. A life of 3 gives four drawn ticks, the first being the birth.
    const struct {
        Pixel16 color;
        int x, y;
    } ticks[] = {{kGreen, 90, 44}, {kRed, 94, 45}, {kGreen, 98, 46}, {kRed, 102, 51}};
    for (const auto& [color, x, y] : ticks) {
        screen.fill(0);
        manager.UpdateAll(10, 5);
        manager.DrawAll();
        EXPECT_EQ(boundsOf(color), makeRect(x, y, 1, 1));
    }
}

TEST_F(Particles, ABurstEmitsItsMaximumOnceAndIsDeleted) {
    std::set<int> firstEmissions;
    // The size of the first emission is random, from 8 to 12. A hundred runs make it very unlikely
    // that one of the five sizes never turns up.
    for (int run = 0; run < 100; ++run) {
        const CGsEmitter* emitter = create(nullptr, 20);
        manager.UpdateAll(0, 0);
        // Read straight after the first update; the emitter is deleted in the loop below and must
        // not be touched after it.
        firstEmissions.insert(emitter->GetCount());
        int total = 0;
        for (int tick = 0; tick < 9; ++tick) {
            total = std::max(total, manager.GetTotalParticle());
            manager.UpdateAll(0, 0);
        }
        ASSERT_EQ(total, 20);
        ASSERT_EQ(manager.GetTotalEmitter(), 0);
    }
    EXPECT_THAT(firstEmissions, testing::ElementsAre(8, 9, 10, 11, 12));
}

TEST_F(Particles, GeneratorsShareThePoolWithoutAllocating) {
    // A life of 200 outlasts the 150 ticks, so no particle returns to the pool. Each emitter adds
    // one a tick, and after 128 ticks they hold 128 each: the pool of 256 is empty although the
    // second may have 200.
    const tagGsEmitter record = stillRecord(200);
    CGsEmitter* first = create(&record, 128, true);
    const CGsEmitter* second = create(&record, 200, true);
    const support::AllocationCounter allocations;
    for (int tick = 0; tick < 150; ++tick) {
        manager.UpdateAll(0, 0);
        manager.DrawAll();
    }
    EXPECT_EQ(allocations.count(), 0u);
    EXPECT_EQ(manager.GetTotalParticle(), 256);
    EXPECT_EQ(second->GetResult(), EMITTER_POOL_EMPTY);

    manager.DeleteEmitter(first, false);
    // Long enough for old particles to die and the second emitter to fill up. At one birth a tick
    // and a life of 200 it hovers near its maximum, hence a bound slightly below 200.
    for (int tick = 0; tick < 500; ++tick) {
        manager.UpdateAll(0, 0);
    }
    EXPECT_GT(second->GetCount(), 190);
}

TEST_F(Particles, FollowTheCameraOrTheirEmitter) {
    const tagGsEmitter record = stillRecord(50);
    CGsEmitter* emitter = manager.CreateEmitter(&record, 100, 50, RED_DOT, 1, false, true, true);
    manager.UpdateAll(30, 7);
    // An emitter that follows the camera moves by the camera position, 100 + 30 and 50 + 7, so its
    // place on the screen stays the same.
    EXPECT_EQ(emitter->GetPosition(), makePoint(130, 57));
    EXPECT_EQ(emitter->GetScreenPosition(), makePoint(100, 50));

    // With true the living particles move along; with false the emitter moves alone. The dot
    // therefore shifts by 5 and not by 14.
    emitter->AddPosition(5, 5, true);
    emitter->AddPosition(9, 9, false);
    manager.DrawAll();
    EXPECT_EQ(boundsOf(kRed), makeRect(105, 55, 1, 1));
}

TEST_F(Particles, SurviveExtremeRecordsAndUselessFrames) {
    for (const uint8_t filler : {0x00, 0x7F, 0x80, 0xFF}) {
        formats::Bytes file(kEmitterFileSize, filler);
        // The draw operation must stay valid, or the file would be refused before its extreme
        // numbers were used.
        file.back() = DRAWOP_ADD;
        const std::string name = std::to_string(filler) + ".ptc";
        shell.addAsset(name, file);
        for (const int frame : {int{RED_DOT}, int{NO_PARTS}, 999}) {
            ASSERT_NE(manager.CreateEmitter(0, 0, frame, 10, true, name.c_str(), false, false),
                      nullptr);
        }
    }
    for (int tick = 0; tick < 20; ++tick) {
        manager.UpdateAll(0, 0);
        manager.DrawAll();
    }
    // Ends because the manager refuses a 129th emitter; the twelve made above count towards the
    // limit.
    while (create(nullptr, 1) != nullptr) {
    }
    EXPECT_EQ(manager.GetTotalEmitter(), 128);
}

class LayeredParticles : public ParticleTest {
protected:
    // Three layers, each with its own pool of 4 particles.
    void SetUp() override { ASSERT_TRUE(manager.InitParticleSystem("dots.pzx", 4, true, 3)); }

    CGsEmitterEx* create(int layer, int y, Frame frame = RED_DOT) {
        const tagGsEmitter record = stillRecord(51);
        return manager.CreateEmitter(layer, &record, 5, y, frame, 1, false, false, false);
    }

    CGsParticleMgrEx manager;
};

TEST_F(LayeredParticles, DrawByLayerAndThenByDepth) {
    // A green dot of this age shows ten pixels above its emitter.
    create(1, 30, GREEN_DOT);
    create(1, 20);
    create(2, 40);
    create(1, 50, GREEN_DOT);
    manager.Update(0, 0);

    // Unsorted, the layer draws in order of creation, so the red dot covers the green one at (5,
    // 20). Sorted by the emitters' y, the green one from y = 30 comes after the red one from y =
    // 20.
    manager.Draw(false);
    EXPECT_EQ(screen.at(5, 20), kRed);
    manager.Draw(true);
    EXPECT_EQ(screen.at(5, 20), kGreen);
    // Layers come before depth: layer 2 is drawn over layer 1, although its emitter at y = 40 lies
    // above the green one's at 50.
    EXPECT_EQ(screen.at(5, 40), kRed);

    // The sorted draw also reordered the stored list, so index 0 is now the red emitter, not the
    // green one created first. The greens remain at rows 20 and 40.
    manager.RemoveEmitter(0, 1);
    screen.fill(0);
    manager.Draw(1, false);
    EXPECT_EQ(boundsOf(kGreen), makeRect(5, 20, 1, 21)) << "the red one had become the first";
}

TEST_F(LayeredParticles, EachLayerHasItsOwnLimitAndLife) {
    while (create(2, 0) != nullptr) {
    }
    CGsEmitterEx* other = create(0, 0);
    // 128 emitters fill layer 2, and layer 0 still accepts one more. Its index is 0 because
    // indexes count within a layer.
    EXPECT_EQ(manager.GetTotalEmitter(), 129);
    EXPECT_EQ(manager.SearchVectorEmitterIndex(other), 0);

    // Updates one layer only. Its 128 emitters want a particle each but share a pool of 4.
    manager.Update(2, 0, 0);
    EXPECT_EQ(manager.GetTotalParticle(2), 4);
    manager.RemoveAllEmitter(2);
    manager.Update(0, 0);
    EXPECT_EQ(manager.GetTotalParticle(), 1);
    // A layer that has been used stays active even after it is emptied; layer 1 never received an
    // emitter.
    EXPECT_TRUE(manager.IsActive(2));
    EXPECT_FALSE(manager.IsActive(1));
}

TEST_F(LayeredParticles, WrongLayersDoNoHarm) {
    // The nearest numbers outside the valid layers 0 to 2.
    for (const int layer : {-1, 3}) {
        EXPECT_EQ(create(layer, 0), nullptr);
        manager.Update(layer, 0, 0);
        manager.Draw(layer, true);
        manager.RemoveEmitter(0, layer);
        manager.RemoveAllEmitter(layer);
        manager.StopGenerate(layer);
        EXPECT_EQ(manager.GetTotalParticle(layer) + manager.GetTotalEmitter(layer), 0);
    }
    manager.DeleteEmitter(create(0, 0), 1);
    create(0, 0);
    manager.RemoveEmitter(-1, 0);
    manager.Update(0, 0);
    manager.Draw(true);
    EXPECT_EQ(manager.GetTotalParticle(), 1);
}

}  // namespace
