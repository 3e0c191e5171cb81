// One step of the level: its order, the ropes, the candy, the stars and the tests that end it.
#include <algorithm>

#include "ksr/engine/foundation/math/scalar_math.h"
#include "ksr/engine/particles/animations_pool.h"
#include "ksr/game/play/game_scene.h"
#include "ksr/game/play/level_elements.h"
#include "ksr/game/play/objects/bouncer.h"
#include "ksr/game/play/objects/grab.h"
#include "ksr/game/play/objects/star.h"
#include "ksr/game/play/play_counters.h"
#include "ksr/game/play/tutorials.h"
#include "ksr/game/quads/candy_quads.h"
#include "ksr/game/quads/scene_quads.h"
#include "ksr/game/shell/app/ksr_sound_mgr.h"

namespace {

constexpr float kEffectFrameDelay = 0.05f;
constexpr int kOnlyTimeline = 0;
// Added to the grab's radius, which catches the candy slightly outside it.
constexpr double kAttachMargin = 15;
constexpr float kLossAboveMap = 50;
constexpr float kLossBelowMap = 100;
/// The corner of the map's top-right region, in which a floating candy triggers tutorials.
constexpr Vector kTriggerCorner{200, 100};

/// Turns each piece of the candy with the first taut rope that holds it in a step. Without one, the
/// piece spins on and slows down.
class CandyTurner {
public:
    explicit CandyTurner(Candies& candies)
        : m_whole(candies.isWhole()), m_pieces(candies.pieces()) {}

    void turnWith(Bungee* rope) {
        // The latch is lifted in each step and set again only if this rope turns a piece. A rope
        // that went slack, or gave way to another, thus takes a fresh offset when it next leads.
        const bool latched = std::exchange(rope->candyRotationLatched, false);
        if (rope->tensionLevel == 0 || rope->isCut()) {
            return;
        }
        for (const CandyPiece& piece : m_pieces) {
            // A piece already turned in this step is left alone, so the order of the grabs decides
            // which rope leads. Any rope may turn a whole candy, but a half follows only ropes
            // tied to it.
            if (piece.gone || m_turned[piece.left] || !(m_whole || piece.point == rope->tail)) {
                continue;
            }
            const Vector toHead = rope->head->pos - rope->tail->pos;
            const float direction = std::atan2(toHead.y, toHead.x) * kDegreesPerRadian;
            if (!latched) {
                // The offset makes the piece start from its present rotation without a jump. With
                // the piece at 30 and the rope at -90 it is 120; when the rope moves to -85, the
                // piece turns to 35.
                rope->candyRotationOffset = piece.body->rotation - direction;
            }
            const float rotation = direction + rope->candyRotationOffset;
            // The turn made in this step is remembered, since it becomes the free spin once no
            // rope holds the piece.
            piece.rotateDelta = rotation - piece.body->rotation;
            piece.body->rotation = rotation;
            m_turned[piece.left] = rope->candyRotationLatched = true;
        }
    }

    void spinTheOthers() {
        for (const CandyPiece& piece : m_pieces) {
            if (!piece.gone && !m_turned[piece.left]) {
                // The cap limits what is added, not what is stored: a spin of 8 adds 5 and is then
                // reduced to 7.84. A spin of -8 is added in full.
                piece.body->rotation += std::min(piece.rotateDelta, kFastestFreeSpin);
                piece.rotateDelta = static_cast<float>(piece.rotateDelta * kSpinKept);
            }
        }
    }

private:
    static constexpr float kFastestFreeSpin = 5;  ///< Clockwise only.
    static constexpr double kSpinKept = 0.98;

    bool m_whole;
    CandyPieces m_pieces;
    // Indexed by the piece's left flag, so each half has its own entry.
    std::array<bool, 2> m_turned{};
};

void updateEach(DynamicArray* elements, float delta) {
    for (BaseElement* element : elements->each<BaseElement>()) {
        element->update(delta);
    }
}

template <class Tutorial>
void showTriggered(DynamicArray* tutorials) {
    for (Tutorial* tutorial : tutorials->each<Tutorial>()) {
        if (tutorial->special == TUTORIAL_ON_TRIGGER) {
            tutorial->playTimeline(TUTORIAL_TIMELINE_SHOW);
        }
    }
}

}  // namespace

void GameScene::update(float delta) {
    const KeepAlive keep(this);
    BaseElement::update(delta);
    // Delayed calls run before the step, and may restart or teleport. The test for a built scene
    // follows them for that reason.
    dispatcher->update(delta);
    if (!isBuilt()) {
        return;
    }
    for (Finger& finger : fingers) {
        finger.fadeTrail(delta);
    }
    updateEach(objects.earthAnims, delta);
    moveVariableToTarget(&combo.ropeAtOnceTimer, 0, 1, delta);
    // The camera goes first, since it decides whether the level is still panning, and the spiders
    // and stars below ask for that.
    updateCamera(delta);
    updateAnchors(delta);
    // The candies report the step in which the halves have come together. The join is done at
    // once, so the tests below see the whole candy.
    if (candies.update(delta, design.ropePhysicsSpeed)) {
        joinHalves();
    }
    creature.target->update(delta);
    creature.targetIdle->update(delta);
    updateStars(delta);
    updateBubbles(delta);
    updateEach(objects.tutorials, delta);
    updateEach(objects.tutorialImages, delta);
    updatePumps(delta);
    updateSocks(delta);
    updateRazors(delta);
    if (spikesBreakCandy(delta)) {
        // The rest of the step is meant for a candy still in play. The restart fade does not
        // advance in such a step either.
        return;
    }
    updateBouncers(delta);
    // Bubble lift is added after the bounces, and acts on the candies when they are next moved.
    floatCandies(delta);
    if (candyReachesCreature(delta) || candyLeavesMap()) {
        return;
    }
    triggerTutorials();
    updateRestartFade(delta);
}

void GameScene::updateAnchors(float delta) {
    CandyTurner turner(candies);
    for (Grab* grab : objects.grabs->each<Grab>()) {
        grab->update(delta);
        Bungee* rope = grab->rope;
        if (rope == nullptr) {
            attachRopeInReach(grab);
        } else if (rope->isCut() && rope->cutTime == 0) {
            // The cut rope is kept until its cut time has run down, so that it can be seen fading.
            grab->destroyRope();
        } else {
            // The speed factor scales the rope's time as well as being passed on; candies.update()
            // gets the same factor.
            rope->update(delta * design.ropePhysicsSpeed, design.ropePhysicsSpeed);
            if (spiderArrives(grab, delta)) {
                spiderWon(grab);
                // spiderWon() has cut or removed ropes of other grabs, so the walk ends here and
                // the rest wait for the next step.
                break;
            }
            turner.turnWith(rope);
        }
    }
    turner.spinTheOthers();
}

bool GameScene::spiderArrives(Grab* grab, float delta) {
    // Spiders stand still while the camera pans, so that none gets ahead before the player can
    // act.
    if (grab->spider && !isPanning()) {
        grab->updateSpider(delta);
    }
    return grab->spider && grab->spiderPos == Grab::kSpiderArrived;
}

void GameScene::attachRopeInReach(Grab* grab) {
    // Grabs without a radius do not catch a candy by themselves.
    if (grab->radius == Grab::kNoRadius) {
        return;
    }
    // The reach is also handed to the new rope: a radius of 100 catches a candy up to 115 away.
    const double reach = grab->radius + kAttachMargin;
    for (const CandyPiece& piece : candies.pieces()) {
        const bool attachable = candies.isWhole() || !piece.gone;
        if (attachable && vectDistance(grab->position(), piece.point->pos) <= reach) {
            grab->circleFading = true;
            tieRope(grab, piece.point, static_cast<float>(reach));
            KSRSoundMgr::_playSound(SOUND_ROPE_GET);
            // One grab ties one rope, so the first piece in reach gets it.
            return;
        }
    }
}

void GameScene::joinHalves() {
    KSRSoundMgr::_playSound(SOUND_CANDY_LINK);
    countCandiesUnited();
    candies.join();
    // The halves are joined first, and then each rope is offered to the whole candy.
    for (Grab* grab : objects.grabs->each<Grab>()) {
        if (grab->rope != nullptr) {
            candies.takeOverRope(grab->rope);
        }
    }
    playEffect(IMAGE_CANDY_FX, CANDY_EFFECT_QUAD_JOIN_LAST, candies.star->pos);
}

void GameScene::updateStars(float delta) {
    // The timers of vanishing stars stand still during the pan too, since the stars are not
    // updated.
    if (isPanning()) {
        return;
    }
    for (Star* star : objects.stars->each<Star>()) {
        star->update(delta);
        // Only a star with a timeout can expire; for the others a time of zero means nothing.
        if (star->timeout > 0 && star->time == 0) {
            letStarVanish(star);
            return;
        }
        for (const CandyPiece& piece : candies.pieces()) {
            if (!piece.gone && objectsIntersect(piece.picture, star)) {
                collectStar(star);
                // Removing a star changes the list being walked, so the loop must not go on. A
                // second star touched in the same step is collected in the next one.
                return;
            }
        }
    }
}

void GameScene::letStarVanish(Star* expired) {
    // The star joins the pool before it leaves the list, and the pool is told when the timeline
    // ends. Out of the list, it can no longer be collected while it vanishes.
    expired->getTimeline(Star::kVanishTimeline)->delegate = aniPool;
    aniPool->addChild(expired);
    objects.stars->removeObject(expired);
    expired->timedAnim->playTimeline(Star::kVanishTimeline);
    expired->playTimeline(Star::kVanishTimeline);
}

void GameScene::collectStar(Star* collected) {
    candies.candyBlink->playTimeline(CANDY_BLINK_STAR);
    // The count before the increase is the index of the star to light: the first star lights entry
    // 0. At the limit neither changes.
    if (starsCollected < kStarsPerLevel) {
        hudStars[starsCollected++]->playTimeline(kOnlyTimeline);
    }
    playEffect(IMAGE_STAR_DISAPPEAR, STAR_DISAPPEAR_QUAD_LAST, collected->position());
    objects.stars->removeObject(collected);
    // The count has been raised already, so one is taken off: the first star plays SOUND_STAR_1,
    // the second the sound after it.
    KSRSoundMgr::_playSound(SOUND_STAR_1 + starsCollected - 1);
    creature.onStarCollected();
}

bool GameScene::candyReachesCreature(float delta) {
    if (candies.noCandy) {
        return false;
    }
    // The creature keeps watching during a fade-out, although the candy can no longer be eaten
    // then.
    creature.watchCandy(candies.star->pos, delta);
    if (restartState == RESTART_FADING_OUT || !objectsIntersect(candies.candy, creature.target)) {
        return false;
    }
    gameWon();
    return true;
}

bool GameScene::pointOutOfScreen(ConstraintedPoint* point) {
    // Only the height counts, so leaving sideways is no loss. On a map 480 high the candy is lost
    // above -50 or below 580.
    return point->pos.y > design.mapHeight + kLossBelowMap || point->pos.y < -kLossAboveMap;
}

bool GameScene::candyLeavesMap() {
    // Read before the loop marks pieces as gone, for the same reason as in breakCandy().
    const bool lostAlready = candies.hasLostAHalf();
    bool leaves = false;
    for (const CandyPiece& piece : candies.pieces()) {
        if (!piece.gone && pointOutOfScreen(piece.point)) {
            piece.gone = leaves = true;
        }
    }
    // During a fade-out the piece is still marked as gone, but the loss is neither counted nor
    // reported again.
    if (!leaves || restartState == RESTART_FADING_OUT) {
        return false;
    }
    countCandyLost();
    // When the second half drops out too, it is counted, but the loss that the first one started
    // is not started over.
    if (!lostAlready) {
        gameLost();
    }
    return true;
}

void GameScene::triggerTutorials() {
    const bool floating = !candies.noCandy && candies.candyBubble != nullptr;
    if (design.special == TUTORIAL_ON_TRIGGER && floating && candies.candy->x > kTriggerCorner.x &&
        candies.candy->y < kTriggerCorner.y) {
        // Changing the level's mark makes this happen once, as the condition above can no longer
        // hold.
        design.special = TUTORIAL_AT_ONCE;
        showTriggered<TutorialText>(objects.tutorials);
        showTriggered<GameObjectSpecial>(objects.tutorialImages);
    }
}

void GameScene::updateRestartFade(float delta) {
    if (!moveVariableToTarget(&restartTimer, 0, 1, delta)) {
        return;
    }
    // One timer serves both halves of the fade. When the fade-out ends, the level is rebuilt and
    // the timer is set again for the fade-in; when that ends, the state returns to none.
    if (restartState == RESTART_FADING_OUT) {
        restart();
        restartState = RESTART_FADING_IN;
        restartTimer = kRestartFadeSeconds;
    } else {
        restartState = RESTART_NONE;
    }
}

void GameScene::callLater(Selector selector, float seconds) {
    // These calls wait in the scene's own dispatcher, so a win, a loss or a reload cancels them
    // all.
    dispatcher->callObjectSelectorParamafterDelay(this, selector, nullptr, seconds);
}

void GameScene::playOnce(AnimationsPool* pool, BaseElement* element, Timeline* timeline) {
    element->addTimelinewithID(timeline, kOnlyTimeline);
    // The pool is told when the timeline ends, which is why it is set as delegate before playing
    // starts.
    timeline->delegate = pool;
    element->playTimeline(kOnlyTimeline);
    pool->addChild(element);
}

void GameScene::playEffect(int resID, int lastQuad, Vector position) {
    Animation* effect = Animation_createWithResID(resID);
    effect->doRestoreCutTransparency();
    effect->anchor = CENTER;
    effect->setPosition(position);
    // The frames run from quad 0 to the last one, each for 0.05 seconds: a last quad of 9 gives
    // ten frames.
    effect->addAnimationWithIDDelayLoopFirstLast(kOnlyTimeline, kEffectFrameDelay, TIMELINE_NO_LOOP,
                                                 0, lastQuad);
    // The timeline made above is handed back in under the same number, so that playOnce() can set
    // its delegate and start it.
    playOnce(aniPool, effect, effect->getTimeline(kOnlyTimeline));
}

void GameScene::showGreeting() {
    creature.target->playTimeline(CREATURE_GREETING);
}

void GameScene::doCandyBlink() {
    candies.candyBlink->playTimeline(CANDY_BLINK_GLINT);
}

void GameScene::timelinereachedKeyFramewithIndex(Timeline*, KeyFrame*, int index) {
    creature.onIdleKeyFrame(index);
}
