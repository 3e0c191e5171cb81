/*
 * Checks how the objects of a level keep their collision lines, animations, timers and sounds in
 * step with their position, rotation and size. Each test stocks the pictures an object needs,
 * since widths are taken from their quads, then builds the object, steps it by hundredths of a
 * second and looks at its public fields. The fixture doubles as the delegate of the spikes it
 * makes, so a press on their button comes back to it and is passed on as a turn. Sounds are read
 * from the calls that the shell records.
 */
#include "ksr/engine/foundation/data/xml_document.h"
#include "ksr/game/play/objects/bouncer.h"
#include "ksr/game/play/objects/pump.h"
#include "ksr/game/play/objects/sock.h"
#include "ksr/game/play/objects/spikes.h"
#include "ksr/game/play/objects/star.h"
#include "tests/ksr/game/play/objects/object_stage.h"

namespace {

using support::IsAt;
using testing::ElementsAre;

// FieldsAre takes the line apart into its members, so this matches only a type with exactly two of
// them, the start first. A line with its ends swapped doesn't match.
auto runsFrom(float x1, float y1, float x2, float y2) {
    return testing::FieldsAre(IsAt(x1, y1), IsAt(x2, y2));
}

class LevelObjectTest : public ObjectStage, public SpikesDelegate {
protected:
    // Reached from the button of the spikes. It turns just the spikes made last, whatever others
    // exist, and checks that the group passed is theirs.
    void rotateAllSpikesWithID(int id) override {
        EXPECT_EQ(id, spikes->getToggled());
        spikes->rotateSpikes();
    }

    // The field is set before the initialiser runs, so it points to the new spikes even when the
    // call returns null for a refused size. A second call replaces the spikes that the delegate
    // turns.
    Spikes* makeSpikes(int size, double degrees, int group) {
        spikes = autoreleased(new Spikes);
        spikes->delegate = this;
        return spikes->initWithPosXYWidthAndAngleToggled(100, 200, size, degrees, group);
    }

    static Bouncer* makeBouncer(int size, double degrees) {
        return autoreleased(new Bouncer)->initWithPosXYWidthAndAngle(100, 200, size, degrees);
    }

    // The times are set before turnElectroOff, and the line is worked out again once electro is
    // on, so both start from the barrier's own values. The sounds recorded up to here are dropped,
    // leaving a test only those of its own steps.
    void makeBarrier(float onTime, float offTime) {
        stock(IMAGE_ELECTRODES, 5)->quadRects[0].w = 230;
        makeSpikes(5, 0, Spikes::kFixed);
        spikes->electro = true;
        spikes->onTime = onTime;
        spikes->offTime = offTime;
        spikes->turnElectroOff();
        spikes->updateRotation();
        shell.takeCalls();
    }

    Spikes* spikes = nullptr;
};

TEST_F(LevelObjectTest, LinesTurnWithTheirObjects) {
    stock(IMAGE_BOUNCER_01, 5, 61);
    EXPECT_THAT(makeBouncer(1, 0)->bounceTop, runsFrom(70, 195, 130, 195));
    EXPECT_THAT(makeBouncer(1, 0)->bounceBottom, runsFrom(70, 205, 130, 205));
    // A quarter turn about (100, 200) takes the top line, 5 above the centre, to 5 right of it, at
    // x = 105.
    const ObjectLine upright = makeBouncer(1, 90)->bounceTop;
    EXPECT_THAT(upright, runsFrom(105, 170, 105, 230));
    // The square reaches 20 to the right of the x it is given: 86 + 20 = 106 passes the line at
    // 105, while 84 + 20 = 104 falls short.
    EXPECT_TRUE(upright.meetsSquare({86, 200}, 20));
    EXPECT_FALSE(upright.meetsSquare({84, 200}, 20));

    Pump* pump = Pump_create(nullptr);
    pump->bb.w = 57;
    pump->rotation = 90;
    pump->updateRotation();
    // The line runs half of the 57 to either side of the pump, which stands at the origin: 28.5 up
    // and 28.5 down after the quarter turn.
    EXPECT_THAT(pump->blowLine, runsFrom(0, -28.5f, 0, 28.5f));
    EXPECT_NEAR(pump->angle, 1.5708, 1e-4);
}

TEST_F(LevelObjectTest, AnUnknownSizeIsRefused) {
    EXPECT_EQ(makeBouncer(0, 0), nullptr);
    EXPECT_EQ(makeBouncer(3, 0), nullptr);
    EXPECT_EQ(makeSpikes(0, 0, Spikes::kFixed), nullptr);
    EXPECT_EQ(makeSpikes(6, 0, Spikes::kFixed), nullptr);
    // Size 5 is accepted when fixed, as the barrier tests show, but not together with a group that
    // can be turned.
    EXPECT_EQ(makeSpikes(5, 0, 1), nullptr);
}

TEST_F(LevelObjectTest, ABouncerReturnsToRest) {
    stock(IMAGE_BOUNCER_02, 5);
    Bouncer* bouncer = makeBouncer(2, 0);
    bouncer->playTimeline(Bouncer::kBounceAnimation);
    // At 0.18 s the last of the five quads is still shown; by 0.22 s the bouncer is back at the
    // first.
    run(bouncer, 18);
    EXPECT_EQ(bouncer->quadToDraw, 4);
    run(bouncer, 4);
    EXPECT_EQ(bouncer->quadToDraw, 0);
}

TEST_F(LevelObjectTest, ASockFollowsItsMoverAndPutsItsLightOut) {
    Sock* sock = Sock_create(stock(IMAGE_HAT, 5));
    sock->createAnimations();
    sock->setMover(autoreleased(new KSRMover)->initWithPathCapacityMoveSpeedRotateSpeed(0, 0, 0));
    sock->mover->pos = {50, 50};
    // Half a turn swaps the ends of the entry lines, so they start at the larger x, 65, and end at
    // 35.
    sock->mover->angle = 180;
    sock->flashLight();
    run(sock, 10);
    sock->draw();
    EXPECT_THAT(sock->entryLine, runsFrom(65, 50, 35, 50));
    EXPECT_THAT(sock->entryLine2, runsFrom(65, 49, 35, 49));
    EXPECT_TRUE(sock->light->visible);
    run(sock, 10);
    sock->draw();
    EXPECT_FALSE(sock->light->visible);
}

TEST_F(LevelObjectTest, AnElementsPathAndSpeedsMoveTheObject) {
    const auto placed = [](const char* attributes) {
        Sock* sock = Sock_create(stock(IMAGE_HAT, 5));
        sock->setPosition({100, 100});
        // Neither expected rotation, 0 or 45, equals this one, so a rotation left untouched by the
        // parsing would show.
        sock->rotation = 30;
        const std::string text = std::string("<sock ") + attributes + "/>";
        sock->parseMover(
            XMLDocument::rootOfData(NSString::stringWithUtf8(text.c_str())->dataUsingEncoding()));
        return sock;
    };

    // The speed's fraction is dropped: 0.2 s at 30 gives the 6 units expected below, where 30.9
    // would give 6.18. The circle of radius 60 starts at its right, at x = 160, and goes on
    // downwards, as y grows down the screen.
    Sock* circling = placed(R"(path="RC60" moveSpeed="30.9" angle="45")");
    ASSERT_NE(dynamic_cast<KSRMover*>(circling->mover), nullptr);
    EXPECT_EQ(circling->mover->pathCapacity, 31);
    EXPECT_EQ(circling->mover->pathLen, 30);
    EXPECT_THAT(circling->mover->path[0], IsAt(160, 100));
    const Vector next = circling->mover->path[1];
    EXPECT_GT(next.y, 100);
    run(circling, 20);
    const Vector heading = next - Vector{160, 100};
    const Vector expected = Vector{160, 100} + heading * (6 / vectLength(heading));
    EXPECT_THAT(circling->position(), IsAt(expected.x, expected.y));
    EXPECT_EQ(circling->rotation, 45);

    // Without a path no mover is made, so a speed of rotation alone has nothing to act on. The
    // angle is still taken over, and a missing one counts as 0.
    for (const char* still : {R"(rotateSpeed="90")", R"(angle="45")"}) {
        Sock* sock = placed(still);
        run(sock, 100);
        EXPECT_EQ(sock->mover, nullptr) << still;
        EXPECT_THAT(sock->position(), IsAt(100, 100)) << still;
    }
    EXPECT_EQ(placed(R"(rotateSpeed="90")")->rotation, 0);
    EXPECT_EQ(placed(R"(angle="45")")->rotation, 45);
}

TEST_F(LevelObjectTest, ABarrierSparksAndHumsInTurns) {
    makeBarrier(1, 2);
    EXPECT_THAT(spikes->top, runsFrom(50, 195, 150, 195));
    // The barrier is off for 2 s, then on for 1 s. The checks fall at 1.98 s, 2.98 s and 3.04 s, a
    // few steps beside each change, so that rounding in the summed steps doesn't matter.
    run(spikes, 198);
    EXPECT_FALSE(spikes->electroOn);
    run(spikes, 100);
    EXPECT_TRUE(spikes->electroOn);
    EXPECT_NE(spikes->quadToDraw, 0);
    run(spikes, 6);
    EXPECT_FALSE(spikes->electroOn);
    EXPECT_EQ(spikes->quadToDraw, 0);
    EXPECT_THAT(shell.calls, ElementsAre("playSoundLooped(40, true)", "stopSound(40, 1)"));
}

TEST_F(LevelObjectTest, ABarrierWithoutOffTimeComesOnAtOnce) {
    makeBarrier(1, 0);
    run(spikes, 1);
    EXPECT_TRUE(spikes->electroOn);
}

TEST_F(LevelObjectTest, TheButtonTurnsSpikesThereAndBack) {
    stock(IMAGE_ROTATABLE_SPIKES_02, 1, 80);
    stock(IMAGE_ROTATABLE_SPIKES_BUTTON, 4);
    makeSpikes(2, 0, 3)->draw();
    shell.takeCalls();
    // A turn takes about 0.3 s: it is still going on after 28 steps and over after 31. The touch
    // must be accepted on the way down before the release can start it.
    const auto press = [this] {
        EXPECT_TRUE(spikes->rotateButton->onTouchDownXY(100, 200));
        spikes->rotateButton->onTouchUpXY(100, 200);
        run(spikes, 28);
        EXPECT_TRUE(spikes->rotating);
        run(spikes, 3);
        EXPECT_FALSE(spikes->rotating);
    };
    press();
    EXPECT_THAT(spikes->top, runsFrom(105, 160, 105, 240));
    EXPECT_EQ(spikes->rotateButton->scaleX, -1);
    press();
    EXPECT_THAT(spikes->bottom, runsFrom(60, 205, 140, 205));
    // The turn there and the turn back each have a sound of their own.
    EXPECT_THAT(shell.calls,
                ElementsAre("playSoundLooped(55, false)", "playSoundLooped(56, false)"));

    // A turn adds 90 degrees to the angle that the spikes were built with, 45 here.
    makeSpikes(2, 45, 0)->rotateSpikes();
    run(spikes, 31);
    EXPECT_EQ(spikes->rotation, 135);
}

TEST_F(LevelObjectTest, TheButtonsZoneSurroundsWhatItShows) {
    Texture2D* sheet = stock(IMAGE_ROTATABLE_SPIKES_BUTTON, 4, 20);
    sheet->preCutWidth = 100;
    sheet->preCutHeight = 60;
    sheet->quadOffsets[2] = {30, 20};
    const Button* button = makeSpikes(1, 0, 2)->rotateButton;
    // The zone reaches past the 20 x 10 picture by half its size on each side, measured inside the
    // uncut 100 x 60. Left: 30 - 10 = 20; right: 100 - 30 - 20 - 10 = 40; top: 20 - 5 = 15;
    // bottom: 60 - 20 - 10 - 5 = 25. The increments are negative because they shrink the button's
    // full area.
    EXPECT_THAT((std::array{button->touchLeftInc, button->touchRightInc, button->touchTopInc,
                            button->touchBottomInc}),
                ElementsAre(-20, -40, -15, -25));
}

TEST_F(LevelObjectTest, AStarBobsAndCountsDown) {
    Star* star = Star_create(stock(IMAGE_STAR_IDLE, 59));
    star->setPosition({40, 80});
    star->timeout = 3.7f;
    star->createAnimations();
    std::vector<float> heights;
    // The height is sampled at each step because the extremes, 3 above and 3 below the star's 80,
    // may fall at any of them.
    for (int i = 0; i < 205; ++i) {
        run(star, 1);
        heights.push_back(star->y);
    }
    EXPECT_NEAR(*std::min_element(heights.begin(), heights.end()), 77, 0.1f);
    EXPECT_NEAR(*std::max_element(heights.begin(), heights.end()), 83, 0.1f);
    EXPECT_EQ(star->timedAnim->quadToDraw, 19 + 20);
    // Brings the total to 3.75 s, just past the timeout of 3.7 s, where the remaining time has to
    // stop at 0 and not go below.
    run(star, 170);
    EXPECT_EQ(star->time, 0);
    star->playTimeline(Star::kVanishTimeline);
    run(star, 26);
    EXPECT_EQ(star->scaleX, 0);
    EXPECT_EQ(star->color, transparentRGBA);
}

}  // namespace
