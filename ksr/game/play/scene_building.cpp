// The scene's life, and the building of a level from its file.
#include <algorithm>

#include "ksr/engine/foundation/math/screen_metrics.h"
#include "ksr/engine/particles/animations_pool.h"
#include "ksr/engine/scene/image/quad_placement.h"
#include "ksr/engine/scene/image/tile_map.h"
#include "ksr/engine/scene/widgets/toggle_button.h"
#include "ksr/engine/scene/world/camera_2d.h"
#include "ksr/game/play/game_scene.h"
#include "ksr/game/play/level_elements.h"
#include "ksr/game/play/level_file.h"
#include "ksr/game/play/objects/bouncer.h"
#include "ksr/game/play/objects/bubble.h"
#include "ksr/game/play/objects/grab.h"
#include "ksr/game/play/objects/pump.h"
#include "ksr/game/play/objects/sock.h"
#include "ksr/game/play/objects/star.h"
#include "ksr/game/play/tutorials.h"
#include "ksr/game/quads/level_object_quads.h"
#include "ksr/game/quads/scene_quads.h"
#include "ksr/game/shell/app/ksr_root_controller.h"
#include "ksr/game/shell/app/ksr_sound_mgr.h"
#include "ksr/game/shell/catalogue/ksr_resource_mgr.h"

namespace {

constexpr int kBackgroundTile = 0;
constexpr float kHudFrameDelay = 0.05f;
constexpr float kFirstGlintDelay = 1;
constexpr float kGreetingDelay = 1.3f;
constexpr float kGravitySwitchMargin = 10;

constexpr int kEarthBox = 6;
constexpr float kEarthTurnSeconds = 0.3f;
constexpr float kHalfTurn = 180;

constexpr Vector kCaptionFromBottomLeft{5, 10};
constexpr float kCaptionLabelY = 30;
constexpr float kCaptionLabelScale = 0.7f;

using Objects = GameScene::Objects;

// The lists that show creates and hide releases, in one table. A list added to Objects has to be
// entered here too, or it stays null while a level is read.
constexpr DynamicArray* Objects::*kObjectLists[] = {
    &Objects::grabs,          &Objects::razors,    &Objects::spikes,    &Objects::stars,
    &Objects::bubbles,        &Objects::pumps,     &Objects::socks,     &Objects::bouncers,
    &Objects::tutorialImages, &Objects::tutorials, &Objects::earthAnims};

int currentBox() {
    return KSRRootController::shared()->getPack();
}

bool isNamedOneOf(const XMLNode* element, std::initializer_list<const unichar*> names) {
    return std::any_of(names.begin(), names.end(),
                       [element](const unichar* name) { return isNamed(element, name); });
}

// Leaves out a null, so that loops over the list need not test for one.
void addIfMade(DynamicArray* list, NSObject* object) {
    if (object != nullptr) {
        list->addObject(object);
    }
}

/// Invisible, because the scene draws it itself at the right depth.
AnimationsPool* addPoolTo(BaseElement* scene) {
    AnimationsPool* pool = AnimationsPool::create();
    pool->visible = false;
    scene->addChild(pool);
    return pool;
}

// Key times count from the key before, so the turn takes kEarthTurnSeconds and slows towards its
// end.
Timeline* makeEarthTurn(float from, float to) {
    return Timeline::create(
        {rotationKey(from, 0), rotationKey(to, kEarthTurnSeconds, FRAME_TRANSITION_EASE_OUT)});
}

Text* makeCaptionLabel() {
    Text* label = Text::createWithFontandString(FONT_BIG, menuString(STRING_LEVEL));
    label->anchor = LEFT | BOTTOM;
    // The label's bottom left corner hangs on the number's top left corner, which puts it above
    // the number. Its y then brings it 30 units down again.
    label->parentAnchor = LEFT | TOP;
    label->y = kCaptionLabelY;
    label->rotationCenterX -= static_cast<float>(label->width) / 2;
    label->scaleX = label->scaleY = kCaptionLabelScale;
    return label;
}

}  // namespace

GameScene* GameScene::create() {
    return autoreleased(new GameScene)->init();
}

// Makes what lasts as long as the scene: loader, pools, camera, background, star display and
// finger lists. The objects of a level come later, in show, and go in hide.
GameScene* GameScene::init() {
    BaseElement::init();
    dispatcher = (new DelayedDispatcher)->init();
    mapLoader = (new XMLDomLoader)->init();
    mapLoader->delegate = this;
    aniPool = addPoolTo(this);
    staticAniPool = addPoolTo(this);
    camera = (new Camera2D)->initWithSpeedandType(kCameraFollowSpeed, CAMERA_PROPORTIONAL_SPEED);
    createBackground();
    createHudStars();
    for (Finger& finger : fingers) {
        finger.fingerCuts = (new DynamicArray)->init();
    }
    return this;
}

// The level goes first, because hide still uses the dispatcher and the scene's children. The pools
// and the star display are children themselves, so they are not released here.
void GameScene::dealloc() {
    hide();
    for (Finger& finger : fingers) {
        releaseAndClear(finger.fingerCuts);
    }
    releaseAndClear(dispatcher);
    releaseAndClear(camera);
    releaseAndClear(back);
    releaseAndClear(mapLoader);
    BaseElement::dealloc();
}

// The picture is chosen by the box that is current now. A restart does not choose it again.
void GameScene::createBackground() {
    back = (new TileMap)->initWithRowsColumns(1, 1);
    // One tile repeated both ways also covers maps that are larger than the screen.
    back->setRepeatHorizontally(TILE_REPEAT_ALL);
    back->setRepeatVertically(TILE_REPEAT_ALL);
    back->addTileQuadwithID(textureWithResID(boxBackgroundImage(currentBox())),
                            BACKGROUND_QUAD_SCREEN, kBackgroundTile);
    back->fillStartAtRowColumnRowsColumnswithTile(0, 0, 1, 1, kBackgroundTile);
}

void GameScene::createHudStars() {
    for (int slot = 0; slot < kStarsPerLevel; ++slot) {
        Animation* hudStar = Animation_createWithResID(IMAGE_HUD_STAR);
        hudStar->doRestoreCutTransparency();
        const int filling = hudStar->addAnimationDelayLoopFirstLast(
            kHudFrameDelay, TIMELINE_NO_LOOP, HUD_STAR_QUAD_EMPTY, HUD_STAR_QUAD_FULL);
        // The index counts from the animation's first frame, not from the start of the image,
        // hence the difference. The star stops there and stays full.
        hudStar->setPauseAtIndexforAnimation(HUD_STAR_QUAD_FULL - HUD_STAR_QUAD_EMPTY, filling);
        // The stars stand side by side: slot 2 begins two widths to the right of slot 0. Taking
        // off the screen offset shifts the row left, as the caption is shifted too.
        hudStar->x = static_cast<float>(slot * hudStar->width) - SCREEN_OFFSET_X;
        hudStar->y = -SCREEN_OFFSET_Y;
        addChild(hudStar);
        hudStars[slot] = hudStar;
    }
}

// Takes the level down but keeps what init made, so that show can build again in the same scene.
void GameScene::hide() {
    // Comes first, because a delayed blink or greeting would otherwise fire after the candy and
    // the creature are released.
    dispatcher->cancelAllDispatches();
    if (gravity.gravityButton != nullptr) {
        removeChild(gravity.gravityButton);
    }
    // Also forgets the button just removed, so that a second call does not remove it again.
    gravity = {};
    for (const auto list : kObjectLists) {
        releaseAndClear(objects.*list);
    }
    candies.release();
    creature.release();
}

void GameScene::restart() {
    hide();
    show();
}

// Builds the level in a fixed order: clean state, empty lists, candy, settings, objects, then the
// start of play. When the map is not playable it stops after the reset, with no lists and no
// candy.
void GameScene::show() {
    // The new lists overwrite the old pointers, so a level that is still standing has to be
    // released first.
    if (isBuilt()) {
        hide();
    }
    resetPlayState();
    const XMLNode* map = KSRRootController::shared()->getMap();
    if (!isPlayableLevel(map)) {
        return;
    }
    // Ahead of both passes, because even the settings pass uses a list: readMapSize fills
    // earthAnims.
    for (const auto list : kObjectLists) {
        objects.*list = (new DynamicArray)->init();
    }
    // The settings pass writes the candy's position into candies.star, so the candy has to exist
    // by then.
    candies.create();
    // Two passes, so that the candy is in place when the ropes are tied to it.
    forEachLevelElement(map, [this](XMLNode* element) { readSetting(element); });
    forEachLevelElement(map, [this](XMLNode* element) { readObject(element); });
    candies.start();
    startCamera();
    callLater(selector_doCandyBlink, kFirstGlintDelay);
    addCaption();
}

// Clears what the last attempt left in the parts of the scene that survive hide.
void GameScene::resetPlayState() {
    aniPool->removeAllChilds();
    // The level caption plays in this pool, so a quick restart would otherwise show two of them.
    staticAniPool->removeAllChilds();
    KSRSoundMgr::_stopSound(SOUND_ELECTRIC, kStopEveryInstance);
    for (Animation* hudStar : hudStars) {
        // Stopped before the quad is set, as a star still filling would draw over the empty one.
        hudStar->stopCurrentTimeline();
        hudStar->setDrawQuad(HUD_STAR_QUAD_EMPTY);
    }
    starsCollected = 0;
    score = 0;
    time = 0;
    restartState = RESTART_NONE;
    restartTimer = 0;
    combo = {};
    // This is shared by every point and outlives the level, so it has to be set anew. While it is
    // not zero, it replaces each point's own gravity.
    globalGravity = {0, kGravity};
}

// The first pass. It takes the map size, the design values and the candy positions, and passes
// over other elements, which are left to readObject.
void GameScene::readSetting(XMLNode* element) {
    if (isNamed(element, U"map")) {
        readMapSize(element);
    } else if (isNamed(element, U"gameDesign")) {
        design.special = element->intAttr(U"special");
        design.ropePhysicsSpeed = element->floatAttr(U"ropePhysicsSpeed");
        design.nightLevel = element->boolAttr(U"nightLevel");
        candies.twoParts = element->boolAttr(U"twoParts") ? CANDY_HALVES_APART : CANDY_WHOLE;
    } else if (isNamedOneOf(element, {U"candyL", U"candyR"})) {
        // The first argument tells the halves apart: true for candyL, false for candyR.
        candies.createHalf(isNamed(element, U"candyL"), positionOf(element));
    } else if (isNamed(element, U"candy")) {
        candies.star->pos = positionOf(element);
    }
}

void GameScene::readMapSize(XMLNode* element) {
    design.mapWidth = element->floatAttr(U"width");
    design.mapHeight = element->floatAttr(U"height");
    // Only this box has an earth to turn, so elsewhere earthAnims stays empty.
    if (currentBox() != kEarthBox) {
        return;
    }
    // A second map element replaces the images of the first instead of adding to them.
    objects.earthAnims->removeAllObjects();
    // Each direction in which the map exceeds the screen gets one more image, a full screen
    // further on. A map that is both wider and taller has three: right, below and at the origin.
    if (design.mapWidth > SCREEN_WIDTH) {
        createEarthImageWithOffsetXY(SCREEN_WIDTH, 0);
    }
    if (design.mapHeight > SCREEN_HEIGHT) {
        createEarthImageWithOffsetXY(0, SCREEN_HEIGHT);
    }
    createEarthImageWithOffsetXY(0, 0);
}

void GameScene::createEarthImageWithOffsetXY(float dx, float dy) {
    Image* earth = Image_createWithResIDQuad(IMAGE_STAR_IDLE, STAR_QUAD_EARTH);
    earth->anchor = CENTER;
    // The two turns mirror each other, so playing them in turn starts each from the angle where
    // the other ended.
    earth->addTimelinewithID(makeEarthTurn(0, kHalfTurn), EARTH_TURN_OVER);
    earth->addTimelinewithID(makeEarthTurn(kHalfTurn, 0), EARTH_TURN_BACK);
    setElementPositionWithQuadOffset(earth, boxBackgroundImage(kEarthBox),
                                     BACKGROUND_QUAD_EARTH_MARKER);
    // Added after the placement, which sets the position from the marker in the background
    // picture. An offset added earlier would be lost.
    earth->x += dx;
    earth->y += dy;
    objects.earthAnims->addObject(earth);
}

// The second pass, in which each element ends in at most one branch. A tutorial element that
// should be skipped fails its test, falls through the rest and leaves nothing behind.
void GameScene::readObject(XMLNode* element) {
    if (isNamed(element, U"gravitySwitch")) {
        addGravitySwitch(element);
    } else if (isNamed(element, U"star")) {
        objects.stars->addObject(makeStar(element));
    } else if (isNamed(element, U"tutorialText") && !shouldSkipTutorialElement(element)) {
        objects.tutorials->addObject(makeTutorialText(element));
    } else if (isTutorialSign(element) && !shouldSkipTutorialElement(element)) {
        objects.tutorialImages->addObject(makeTutorialSign(element));
    } else if (isNamed(element, U"bubble")) {
        objects.bubbles->addObject(makeBubble(element));
    } else if (isNamed(element, U"pump")) {
        objects.pumps->addObject(makePump(element));
    } else if (isNamed(element, U"sock")) {
        objects.socks->addObject(makeSock(element));
    } else if (isNamedOneOf(element, {U"spike1", U"spike2", U"spike3", U"spike4", U"electro"})) {
        addIfMade(objects.spikes, makeSpikes(element, this));
    } else if (isNamedOneOf(element, {U"bouncer1", U"bouncer2"})) {
        addIfMade(objects.bouncers, makeBouncer(element));
    } else if (isNamed(element, U"grab")) {
        // The grab receives the candies, whose positions the first pass has already set.
        objects.grabs->addObject(makeGrab(element, candies));
    } else if (isNamed(element, U"target")) {
        addCreature(element);
    }
}

// The caller owns the button it gets, and has to release or autorelease it.
ToggleButton* GameScene::createGravityButtonWithDelegate(ButtonDelegate* listener) {
    const auto face = [](int quad) { return Image_createWithResIDQuad(IMAGE_STAR_IDLE, quad); };
    ToggleButton* button =
        (new ToggleButton)
            ->initWithUpElement1DownElement1UpElement2DownElement2andID(
                face(STAR_QUAD_GRAVITY_NORMAL), face(STAR_QUAD_GRAVITY_NORMAL),
                face(STAR_QUAD_GRAVITY_FLIPPED), face(STAR_QUAD_GRAVITY_FLIPPED), kGravityButtonId);
    button->setTouchIncreaseLeftRightTopBottom(kGravitySwitchMargin, kGravitySwitchMargin,
                                               kGravitySwitchMargin, kGravitySwitchMargin);
    button->delegate = listener;
    return button;
}

void GameScene::addGravitySwitch(XMLNode* element) {
    // A further gravitySwitch element replaces the earlier button, so there is one at most.
    if (gravity.gravityButton != nullptr) {
        removeChild(gravity.gravityButton);
    }
    // It lies on the map, so the scene draws it and tests its touches itself.
    ToggleButton* button = autoreleased(createGravityButtonWithDelegate(this));
    button->visible = false;
    button->touchable = false;
    button->anchor = CENTER;
    button->setPosition(positionOf(element));
    addChild(button);
    // A borrowed pointer: being a child of the scene is what keeps the button alive. Whoever
    // removes the child has to clear or replace this too, as hide does.
    gravity.gravityButton = button;
}

void GameScene::addCreature(XMLNode* element) {
    creature.create(positionOf(element), currentBox(), this);
    // The greeting is used up here, so a restart does not repeat it. That holds even if hide
    // cancels the delayed call before it fires.
    if (KSRRootController::isShowGreeting()) {
        callLater(selector_showGreeting, kGreetingDelay);
        KSRRootController::setShowGreeting(false);
    }
}

void GameScene::addCaption() {
    Text* number = Text::createWithFontandString(
        FONT_BIG, NSString::stringWithFormat(U"%d", KSRRootController::shared()->getLevel() + 1));
    number->anchor = LEFT | BOTTOM;
    number->x = kCaptionFromBottomLeft.x - SCREEN_OFFSET_X;
    number->y = SCREEN_HEIGHT + kCaptionFromBottomLeft.y + SCREEN_OFFSET_Y;
    number->addChild(makeCaptionLabel());
    // Each time counts from the key before. The caption stays hidden for half a second, is fully
    // visible at 1, holds until 2 and has faded out at 2.5 seconds.
    playOnce(staticAniPool, number,
             Timeline::create({colorKey(transparentRGBA, 0), colorKey(transparentRGBA, 0.5f),
                               colorKey(solidOpaqueRGBA, 0.5f), colorKey(solidOpaqueRGBA, 1),
                               colorKey(transparentRGBA, 0.5f)}));
}
