/*
 * Drives the strip of boxes, and the grid of levels behind it, with stored progress, swipes and
 * elapsed time. Progress has to be in the store before the menu opens, so `openStrip` writes the
 * stars first, then opens the menu and presses Play. Boxes lie 250 apart on the strip, so a scroll
 * of 2250 means the element with index 9. A swipe needs time to glide to rest before its outcome
 * can be read, which is why long runs follow the gestures.
 */
#include "ksr/game/play/objects/particle_effects.h"
#include "ksr/game/shell/catalogue/resource_ids.h"
#include "ksr/game/shell/menu/elements/monster_slot.h"
#include "tests/ksr/game/shell/menu/menu_fixture.h"
#include "tests/support/null_gl.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

class BoxSelectionTest : public MenuFixture {
protected:
    static constexpr Vector kOnCentredBox{160, 240};

    /// The stars are won in the last boxes: those of every box count.
    void openStrip(int stars, support::PreferenceStore progress = {}) {
        // Fills levels backwards from the very last one: 29 stars become nine levels with three
        // and a tenth with two.
        for (int index = kLevelCount - 1; stars > 0; --index, stars -= kStarsPerLevel) {
            progress[levelKey("STARS", index / kLevelsPerBox, index % kLevelsPerBox)] =
                std::min(stars, kStarsPerLevel);
        }
        // A score in the first level counts as having won it. Without one, Play would show the
        // intro instead of the strip.
        progress["SCORE_0_0"] = 1000;
        openWith(progress);
        press(MENU_BUTTON_PLAY);
        takeCalls();
    }

    void flickToNextBox() {
        swipe({250, 240}, {190, 240}, 3);
        run(2500);
    }

    static TouchBaseElement* box(int index) { return menuScreen().packElements[index]; }
    static BaseElement* fadingLock(int index) {
        return box(index)->getChildWithName(NSS(U"lockHideMe"));
    }
};

TEST_F(BoxSelectionTest, ABoxShortOfItsStarsShowsItsPriceAndIgnoresPresses) {
    openStrip(29);
    flickToNextBox();
    EXPECT_THAT(takeCalls(), ElementsAre(R"(setIntforKey("PREFS_LAST_PACK", 1, true))"));
    EXPECT_THAT(texts(box(1)), ElementsAre("30", "s33", "s31"));
    EXPECT_THAT(all<MonsterSlot>(box(1)), IsEmpty());
    tap(kOnCentredBox);
    EXPECT_EQ(view(), MENU_VIEW_PACK_SELECT);
    EXPECT_FALSE(called("playSound"));
}

// The stored 2 means open with the lock still to be faded, and 1 means that the fade has been
// shown. Waiting alone does not start it: the strip must stop at the box. After a relaunch the
// lock is no longer built at all.
TEST_F(BoxSelectionTest, ANewlyOpenedBoxLosesItsLockWhenTheStripStopsThere) {
    openStrip(30);
    EXPECT_EQ(preference<int>("UNLOCKED_1_0"), 2);
    EXPECT_EQ(preference<int>("UNLOCKED_2_0"), 0);
    run(2000);
    EXPECT_EQ(fadingLock(1)->color.a, 1);

    flickToNextBox();
    run(1600);
    EXPECT_EQ(preference<int>("UNLOCKED_1_0"), 1);
    EXPECT_EQ(fadingLock(1)->color.a, 0);
    EXPECT_EQ(fadingLock(1)->scaleX, 2);
    tap(kOnCentredBox);
    EXPECT_EQ(view(), MENU_VIEW_LEVEL_SELECT);
    EXPECT_EQ(menuScreen().selectedPack, 1);

    destroy();
    launch();
    EXPECT_EQ(fadingLock(1), nullptr);
}

TEST_F(BoxSelectionTest, ABoxOpensWithAChimeAndASparkleThatGoesWhenItsPiecesHaveDied) {
    const std::string chime = "playSoundLooped(39, false)";
    for (const bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn ? "sound on" : "sound off");
        openStrip(30, {{"SOUND_ON", soundOn}});
        // Taken before the sparkle exists, so that equality at the end shows that its buffers have
        // been released.
        const int buffers = support::nullGlCounts().liveBuffers;
        swipe({250, 240}, {190, 240}, 3);
        ASSERT_TRUE(runUntil([] { return !all<StarsBreak>().empty(); }, 1000));
        EXPECT_EQ(countCalls(chime), soundOn ? 1 : 0);

        run(500);
        StarsBreak* sparkle = all<StarsBreak>().at(0);
        support::nullGlCounts().vertices = 0;
        sparkle->draw();
        EXPECT_GT(sparkle->drawnCount, 0);
        // Each piece is a quad of two triangles, hence six vertices.
        EXPECT_EQ(support::nullGlCounts().vertices, 6 * sparkle->drawnCount);

        // The last piece is born a second after the stop, and lives two.
        run(2700);
        EXPECT_THAT(all<Particles>(), IsEmpty());
        EXPECT_EQ(support::nullGlCounts().liveBuffers, buffers);

        // Back to the first box, which was open already, and on to the second again.
        swipe({190, 240}, {250, 240}, 3);
        run(2500);
        flickToNextBox();
        EXPECT_EQ(countCalls(chime), soundOn ? 1 : 0);
        EXPECT_THAT(all<Particles>(), IsEmpty());
        destroy();
        store.clear();
    }
}

TEST_F(BoxSelectionTest, OnlyABoxThatIsMostlyOnTheScreenCanBePressed) {
    openStrip(30);
    // The second box takes touches from 295 to 525 on the strip.
    for (const auto& [scroll, pressed] : {std::pair{90.0f, false}, std::pair{91.0f, true}}) {
        menuScreen().packContainer->setScroll({scroll, 0});
        frame();
        EXPECT_EQ(box(1)->onTouchDownXY(300, 240), pressed);
    }
}

TEST_F(BoxSelectionTest, TheStripEndsInAnElementThatDoesNothing) {
    openStrip(0, {{"PREFS_LAST_PACK", 8}});
    flickToNextBox();
    EXPECT_EQ(menuScreen().packContainer->getScroll().x, 2250);
    EXPECT_THAT(all<MonsterSlot>(box(9)), IsEmpty());
    tap(kOnCentredBox);
    EXPECT_EQ(view(), MENU_VIEW_PACK_SELECT);
    EXPECT_FALSE(called("playSound"));
}

TEST_F(BoxSelectionTest, TheGridShowsOpenLevelsWithTheirStarsAndStartsOnlyThose) {
    missingPictures = {boxCoverImage(0)};
    openStrip(0, {{"STARS_0_0", 2}, {"UNLOCKED_0_6", 1}, {"STARS_0_6", 900}});
    tap(kOnCentredBox);
    settle();
    // The stored 900 counts as three stars, the highest a level can have, so the total is 2 + 3 =
    // 5. Closed levels show no number.
    EXPECT_THAT(texts(), ElementsAre("5/75", "1", "7"));
    const std::vector<TouchBaseElement*> tiles = all<TouchBaseElement>();
    ASSERT_EQ(tiles.size(), 25u);
    EXPECT_EQ(all<Image>(tiles[0]).back()->quadToDraw, 4);
    EXPECT_EQ(all<Image>(tiles[1]).back()->quadToDraw, 0);
    EXPECT_EQ(all<Image>(tiles[6]).back()->quadToDraw, 5);
    // Tiles stand in rows of five, so index 6 lies one column and one row from index 0.
    EXPECT_EQ(tiles[6]->drawX - tiles[0]->drawX, kQuadSide - 9);
    EXPECT_EQ(tiles[6]->drawY - tiles[0]->drawY, 63 + 8);

    takeCalls();
    tapOn(tiles[1]);
    EXPECT_THAT(calls, IsEmpty());
    tapOn(tiles[6]);
    runUntilScreen(CHILD_GAME);
    EXPECT_EQ(root().getMapName()->utf8(), "1_7.xml");
}

TEST_F(BoxSelectionTest, AfterABoxTheStripGlidesOnAndTellsHowManyStarsAreMissing) {
    openStrip(120);
    // The strip moves to the box after the finished one. With 120 stars box 2 is open and no popup
    // appears; box 3 lacks 50, so its price is 170.
    for (const auto& [finished, popups] : {std::pair{1, 0u}, std::pair{2, 1u}}) {
        root().setPack(finished);
        menuScreen().showNextPack();
        run(3000);
        EXPECT_EQ(menuScreen().packContainer->getScroll().x, 250 * (finished + 1));
        ASSERT_EQ(all<Popup>().size(), popups);
    }
    EXPECT_THAT(texts(all<Popup>()[0]), ElementsAre("s42", "s43", "s44", "50", "s30"));
    press(MENU_BUTTON_CLOSE_POPUP);
    run(400);
    EXPECT_THAT(all<Popup>(), IsEmpty());
}

TEST_F(BoxSelectionTest, AfterTheLastBoxComeTheOutroAndTheCongratulations) {
    openStrip(0);
    root().setPack(kLastBox);
    menuScreen().showNextPack();
    EXPECT_TRUE(called("outro.mp4"));
    run(4000);
    EXPECT_EQ(menuScreen().packContainer->getScroll().x, 2250);
    EXPECT_THAT(texts(), IsSupersetOf({"s45", "s46"}));
    press(MENU_BUTTON_CLOSE_POPUP);
    run(400);
    EXPECT_THAT(all<Popup>(), IsEmpty());
}

}  // namespace
