/*
 * Checks how a level's XML becomes a scene, and how the scene is reloaded, replaced by the next
 * level or left as it was when a file can't be played. The first group plays levels put together
 * from small pieces of XML and looks at the objects built from them. The second starts from a
 * stored level and follows the root controller's level number, map name and hacked flag along with
 * the scene. A rope is often cut beforehand, because an uncut one afterwards proves that the scene
 * was rebuilt.
 */
#include "ksr/game/play/tutorials.h"
#include "ksr/game/shell/app/ksr_root_controller.h"
#include "tests/ksr/game/play/level_fixture.h"
#include "tests/support/null_gl.h"

namespace {

using support::levelXml;

class SceneBuilding : public LevelTest {};

TEST_F(SceneBuilding, RopesAreTiedToTheirHalfWhereverItStandsInTheFile) {
    // The hooks come before the halves in the file, yet their ropes end at the halves. Only a
    // capital L means the left one; the small letter ties to the right.
    play(hook({60, 30}, 90, "part='L'") + hook({260, 30}, 90, "part='l'") +
         element("grab", {160, 400}) + halves({60, 150}, {260, 150}));
    EXPECT_TRUE(candies().noCandy);
    EXPECT_EQ(grab(0)->rope->tail, candies().starL);
    EXPECT_EQ(grab(0)->rope->head->pin, (Vector{60, 30}));
    EXPECT_EQ(grab(1)->rope->tail, candies().starR);
    EXPECT_EQ(grab(1)->rope->tail->pos, (Vector{260, 150}));
    EXPECT_EQ(grab(2)->rope, nullptr);
    EXPECT_EQ(grab(2)->radius, 0);
}

TEST_F(SceneBuilding, OnlyKnownNamesInsideALayerAreRead) {
    // Stars outside the layer, nested in a group or spelled with a capital are all passed over, as
    // is a tutorial number that isn't known.
    const std::string stray = element("star", {9, 9});
    load("<level>" + stray + "<layer>" + kCandy + kCreatureBelow + element("Star", {9, 9}) +
         element("tutorial11", {9, 9}, "locale='en'") + "<group>" + stray +
         "</group></layer></level>");
    EXPECT_EQ(scene().objects.stars->count(), 0);
    EXPECT_EQ(scene().objects.tutorialImages->count(), 0);
}

TEST_F(SceneBuilding, ObjectsTakeTheirAnglesGroupsAndTimers) {
    const auto& objects =
        play(kCandy + element("pump", {9, 9}, "angle='45'") +
             element("sock", {9, 9}, "group='1' path='0,0,50,0' moveSpeed='10'") +
             element("spike1", {9, 9}, "size='1' toggled='false'") +
             element("spike1", {9, 9}, "size='1' toggled='0'") +
             element("spike1", {9, 9}, "size='1' toggled='2'") +
             element("electro", {9, 9}, "size='5' initialDelay='1' onTime='2' offTime='3'"))
            .objects;
    // Pumps are turned a quarter further than the file says, 45 + 90 = 135. The sock's mover
    // likewise starts at 0 + 90.
    EXPECT_EQ(objects.pumps->at<Pump>(0)->rotation, 135);
    EXPECT_EQ(objects.socks->at<Sock>(0)->mover->angle, 90);
    EXPECT_EQ(objects.socks->at<Sock>(0)->quadToDraw, 1);
    // The word false gives -1, not group 0. Neither gets a button, unlike group 2.
    EXPECT_EQ(objects.spikes->at<Spikes>(0)->getToggled(), -1);
    EXPECT_EQ(objects.spikes->at<Spikes>(1)->rotateButton, nullptr);
    EXPECT_NE(objects.spikes->at<Spikes>(2)->rotateButton, nullptr);
    // The first wait is the initial delay and the off time together, 1 + 3.
    EXPECT_EQ(objects.spikes->at<Spikes>(3)->electroTimer, 4);
}

TEST_F(SceneBuilding, TheStoredSkinIsUsedIfItExists) {
    // Skin 2 has its own picture; 3 and -1 name none and fall back to resource 80.
    for (const auto& [stored, resource] : {std::pair{2, 89}, {3, 80}, {-1, 80}}) {
        shell.store["PREFS_SELECTED_CANDY"] = stored;
        EXPECT_EQ(play(kCandy).candies.candy->texture, textureWithResID(resource)) << stored;
    }
}

TEST_F(SceneBuilding, OnlyTheSeventhBoxHasEarthsOneForEachScreen) {
    EXPECT_EQ(play(kCandy, 320, 960, 5).objects.earthAnims->count(), 0);
    // Boxes count from 0, so 6 is the seventh. A map 960 high is two screens of 480, and the first
    // earth stands on the lower one.
    const DynamicArray* earths = play(kCandy, 320, 960, 6).objects.earthAnims;
    ASSERT_EQ(earths->count(), 2);
    EXPECT_EQ(earths->at<Image>(0)->y - earths->at<Image>(1)->y, 480);
}

TEST_F(SceneBuilding, TutorialsFollowTheLanguage) {
    const std::string texts = element("tutorialText", {1, 0}, "locale='en' text='a'") +
                              element("tutorialText", {2, 0}, "locale='de' text='b'") +
                              element("tutorialText", {3, 0}, "text='c'");
    constexpr int kUnknownLanguage = 7;
    // An unknown language shows the English text. The text without a locale appears in neither
    // case, and the x tells which one was taken.
    for (const auto& [language, x] : {std::pair<int, float>{LANG_DE, 2}, {kUnknownLanguage, 1}}) {
        LANGUAGE = language;
        const DynamicArray* shown = play(kCandy + texts).objects.tutorials;
        ASSERT_EQ(shown->count(), 1);
        EXPECT_EQ(shown->at<Text>(0)->x, x);
    }
}

TEST_F(SceneBuilding, APointerSignSwipesTwice) {
    play(kHangingCandy + element("tutorial03", {50, 80}, "locale='en' special='2' angle='70'"));
    const auto* sign = scene().objects.tutorialImages->at<GameObjectSpecial>(0);
    EXPECT_EQ(sign->quadToDraw, 2);
    EXPECT_EQ(sign->rotation, 10);
    // By now the first swipe is over and the sign is back at its start, fully visible. The second
    // then carries it 220 to the right, where it ends transparent.
    run(3100 + 1000);
    EXPECT_EQ(sign->x, 50);
    EXPECT_EQ(sign->color.a, 1);
    run(2100 + 1000);
    EXPECT_EQ(sign->x, 270);
    EXPECT_EQ(sign->color.a, 0);
}

TEST_F(SceneBuilding, TheCaptionGoesAndTheGreetingComesOnce) {
    // Set before the level is built. Playing the greeting clears it, so it isn't shown again.
    KSRRootController::setShowGreeting(true);
    play(kHangingCandy);
    run(1400);
    EXPECT_EQ(scene().creature.target->getCurrentTimelineIndex(), CREATURE_GREETING);
    EXPECT_FALSE(KSRRootController::isShowGreeting());
    EXPECT_NE(scene().staticAniPool->getChild(0), nullptr);
    run(1500);
    EXPECT_EQ(scene().staticAniPool->getChild(0), nullptr);
    EXPECT_TRUE(scene().creature.targetIdle->visible);
}

TEST_F(SceneBuilding, NonsenseInALevelIsSurvived) {
    // Sixty digits are far beyond any integer or float, to reach the overflow of each conversion.
    // The quotes and the trailing space let it follow an attribute's name directly.
    const std::string huge = "'" + std::string(60, '9') + "' ";
    const std::string levels[] = {
        element("spike1", {9, 9}, "size='9'") + element("electro", {9, 9}, "size='5' toggled='7'") +
            element("bouncer1", {9, 9}) + element("spike1", {9, 9}, "size='1' toggled='7'"),
        element("star", {9, 9}, "path='R'") + element("sock", {9, 9}, "path='1' moveSpeed='5'"),
        "<map width=" + huge + "height=" + huge + "/>",
        "<gameDesign ropePhysicsSpeed=" + huge + "/>",
        "<gameDesign ropePhysicsSpeed='0'/>",
        hook({9, 9}, -5, "spider='true'"),
        element("gravitySwitch", {9, 9}) + element("gravitySwitch", {9, 9}) + kCreatureBelow +
            element("candyL", {9, 9}),
    };
    // Each piece is added to a playable level, which must still be built, run, take a cut and run
    // on. A matrix depth of 0 shows that each push made while drawing was matched by a pop.
    for (const std::string& nonsense : levels) {
        SCOPED_TRACE(nonsense);
        play(kHangingCandy + nonsense);
        run(200);
        cutTheRope();
        run(2500);
        EXPECT_TRUE(scene().isBuilt());
        EXPECT_EQ(support::nullGlCounts().matrixDepth, 0);
    }
    play(kCandy + hook({9, 9}, 2000000000) + element("grab", {9, 9}, "radius=" + huge));
    frame();
    // A length of two thousand million and an overflowing radius must not turn into as many
    // points.
    EXPECT_LT(grab(0)->rope->partCount(), 1000);
    EXPECT_LT(grab(1)->rope->partCount(), 1000);
}

// In turn: no XML at all, a candy without a creature, a creature without a candy, and a level in
// two parts that lacks one half even though a whole candy is there.
const std::string kUnplayableFiles[] = {
    "not a level",
    levelXml(kCandy),
    levelXml(kCreatureBelow),
    levelXml(kCreatureBelow + kCandy + "<gameDesign twoParts='true'/>" + element("candyL", {9, 9})),
};

TEST_F(SceneBuilding, AnUnplayableMapLeavesTheSceneEmptyAndHarmless) {
    for (const std::string& file : kUnplayableFiles) {
        EXPECT_FALSE(load(file).isBuilt()) << file;
        cutTheRope();
        run(50);
    }
}

TEST_F(SceneBuilding, AHiddenSceneCanBeHiddenSteppedAndShownAgain) {
    play(kHangingCandy + element("gravitySwitch", {40, 300}));
    const int children = scene().childsCount();
    // Hidden twice and shown twice on purpose: the count of children must end as it began, without
    // objects lost or added double. The tap falls on the switch while the scene is hidden.
    scene().hide();
    scene().hide();
    run(1100);
    tap({40, 300});
    scene().show();
    scene().show();
    EXPECT_EQ(scene().objects.grabs->count(), 1);
    EXPECT_EQ(scene().childsCount(), children);
}

class SceneLoading : public LevelTest {
protected:
    SceneLoading() {
        // Box 4 and level 23 count from 0, while the file names count from 1, so this level is
        // 5_24.xml and the next, 5_25.xml, is the last of its box.
        shell.dataFolders.clear();
        load(levelXml(kHangingCandy + kCreatureBelow +
                      "<gameDesign ropePhysicsSpeed='1.5' special='1'/>"),
             4, 23);
    }

    KSRRootController* root = KSRRootController::shared();
};

TEST_F(SceneLoading, TheNextLevelKeepsTheDesignThatItLacksAndTheLastHasNoNext) {
    shell.setFile("5_25.xml", "<level><layer>" + element("candy", {70, 80}) + kCreatureBelow +
                                  "</layer></level>");
    // Even with the animation asked for, the next level is in place as soon as the call returns;
    // no step is run before the checks.
    scene().animateRestart = true;
    scene().loadNextMap();
    EXPECT_EQ(root->getLevel(), 24);
    EXPECT_EQ(root->getMapName()->utf8(), "5_25.xml");
    EXPECT_EQ(candyPosition(), (Vector{70, 80}));
    EXPECT_EQ(scene().design.ropePhysicsSpeed, 1.5f);
    EXPECT_EQ(scene().design.special, 1);
    EXPECT_TRUE(KSRRootController::isHacked());

    run(100);
    scene().loadNextMap();
    EXPECT_EQ(root->getLevel(), 24);
    // The time would be back at 0 if the call on the last level had rebuilt the scene.
    EXPECT_GT(scene().time, 0);
}

TEST_F(SceneLoading, AFileWithoutDesignKeepsTheNightButNotTheHalves) {
    load(levelXml(kCreatureBelow + halves({60, 150}, {260, 150}) + hook({60, 30}, 90, "part='L'") +
                  "<gameDesign ropePhysicsSpeed='1' twoParts='true' nightLevel='true'/>"),
         4, 23);
    ASSERT_FALSE(candies().isWhole());
    shell.setFile("5_25.xml", "<level><layer>" + hook({160, 30}, 90, "part='L'") + kCandy +
                                  kCreatureBelow + "</layer></level>");
    scene().loadNextMap();
    // A file without a design element takes over the night from the level before, but whether the
    // candy is halved follows the new file. The hook for the left half is then tied to the whole
    // candy.
    EXPECT_TRUE(scene().design.nightLevel);
    EXPECT_TRUE(candies().isWhole());
    EXPECT_FALSE(candies().noCandy);
    EXPECT_EQ(candies().candyL, nullptr);
    EXPECT_EQ(grab(0)->rope->tail, candies().star);
}

TEST_F(SceneLoading, ABadNextFileRestartsThePreviousLevelWithItsNumber) {
    const auto expectPreviousLevel = [this] {
        cutTheRope();
        scene().loadNextMap();
        EXPECT_EQ(root->getLevel(), 23);
        EXPECT_EQ(root->getMapName()->utf8(), "5_24.xml");
        EXPECT_FALSE(grab(0)->rope->isCut());
        EXPECT_FALSE(KSRRootController::isHacked());
    };
    // First without a next file, then with each kind of unplayable one. The level number must not
    // have moved on after a failure.
    expectPreviousLevel();
    for (const std::string& file : kUnplayableFiles) {
        SCOPED_TRACE(file);
        shell.setFile("5_25.xml", file);
        expectPreviousLevel();
    }
}

TEST_F(SceneLoading, EachReloadReadsTheFileAndChecksItAgain) {
    // Replaced after the level was loaded, so the new candy position and the hacked flag can only
    // come from the reload.
    shell.setFile("5_24.xml", levelXml(element("candy", {70, 80}) + kCreatureBelow));
    scene().reload();
    EXPECT_EQ(candyPosition(), (Vector{70, 80}));
    EXPECT_EQ(root->getLevel(), 23);
    EXPECT_TRUE(KSRRootController::isHacked());
}

TEST_F(SceneLoading, AnAnimatedReloadRebuildsInTheMiddleOfTheFade) {
    cutTheRope();
    // The files are emptied before the reload, yet the level is built again.
    shell.files.clear();
    scene().animateRestart = true;
    scene().reload();
    run(140);
    EXPECT_EQ(scene().restartState, RESTART_FADING_OUT);
    EXPECT_TRUE(grab(0)->rope->isCut());
    // The rebuild happens in the single frame that switches from fading out to fading in; until
    // then the old scene, with its cut rope, stays.
    frame();
    EXPECT_EQ(scene().restartState, RESTART_FADING_IN);
    EXPECT_FALSE(grab(0)->rope->isCut());
    run(160);
    EXPECT_EQ(scene().restartState, RESTART_NONE);
}

TEST_F(SceneLoading, TheEditorModeOnlyMovesTheNameOn) {
    DynamicArray* names = autoreleased(new DynamicArray)->init();
    for (const unichar* name : {U"a.xml", U"b.xml", U"c.xml"}) {
        names->addObject(NSS(name));
    }
    root->setMapsList(names);
    root->setPicker(true);
    cutTheRope();
    // The name moves to the next in the list. The last name and one that isn't listed stay as they
    // are.
    for (const auto& [from, to] :
         {std::pair{U"b.xml", "c.xml"}, {U"c.xml", "c.xml"}, {U"x.xml", "x.xml"}}) {
        root->setMapName(NSS(from));
        scene().loadNextMap();
        EXPECT_EQ(root->getMapName()->utf8(), to);
    }
    scene().reload();
    // Neither the calls for the next map nor the reload rebuilt the scene in this mode.
    EXPECT_TRUE(grab(0)->rope->isCut());
}

}  // namespace
