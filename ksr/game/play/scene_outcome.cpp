// How a level ends: the win and its score, the loss and its restart, and the spiders.
#include "ksr/engine/foundation/math/random.h"
#include "ksr/engine/foundation/math/scalar_math.h"
#include "ksr/engine/foundation/math/screen_metrics.h"
#include "ksr/engine/particles/animations_pool.h"
#include "ksr/game/play/game_scene.h"
#include "ksr/game/play/objects/grab.h"
#include "ksr/game/play/play_counters.h"
#include "ksr/game/quads/anchor_quads.h"
#include "ksr/game/shell/app/ksr_sound_mgr.h"

namespace {

constexpr float kWinReportDelay = 2;
constexpr float kRestartDelay = 1;
constexpr float kTheftLossDelay = 2;

constexpr int kPointsPerStar = 1000;
constexpr float kBonusSeconds = 30;
constexpr float kPointsPerSecond = 100;
constexpr int kTimeBonusStep = 10;

constexpr float kSwallowSeconds = 0.1f;
constexpr Vector kThroatFromCreature{0, 10};

constexpr float kLeapSeconds = 0.3f;
constexpr float kFallSeconds = 1;
constexpr float kBustedLeap = 50;
constexpr int kLargestTumble = 120;  ///< Degrees, either way.
constexpr float kThiefStartRise = 10;
constexpr float kThiefLeap = 70;
constexpr Vector kLootFromThief{0, -5};

// The fraction is cut off towards zero, so 10.9 becomes 10 and -10.9 becomes -10.
Vector truncated(Vector v) {
    return {static_cast<float>(truncateToInt(v.x)), static_cast<float>(truncateToInt(v.y))};
}

Timeline* makeSwallow(Vector from, Vector to) {
    // Movement, shrinking and fading share the same tenth of a second, so the candy vanishes just
    // as it reaches the throat.
    return Timeline::create(
        {positionKey(truncated(from), 0), positionKey(truncated(to), kSwallowSeconds),
         scaleKey(Candies::kScale, 0), scaleKey(0, kSwallowSeconds), colorKey(solidOpaqueRGBA, 0),
         colorKey(transparentRGBA, kSwallowSeconds)});
}

/// Up by `leap` and then off the screen, or the other way round under flipped gravity.
Timeline* makeLeap(Vector from, float startRise, float leap, bool gravityNormal) {
    // Flipped gravity reverses both the leap and the fall, but not the start rise, which is taken
    // off y either way.
    const Vector down{0, gravityNormal ? 1.0f : -1.0f};
    return Timeline::create(
        {positionKey(truncated(from - Vector{0, startRise}), 0, FRAME_TRANSITION_EASE_OUT),
         positionKey(truncated(from - down * leap), kLeapSeconds, FRAME_TRANSITION_EASE_OUT),
         positionKey(truncated(from + down * SCREEN_HEIGHT), kFallSeconds,
                     FRAME_TRANSITION_EASE_IN)});
}

Image* makeSpider(int quad, Vector position) {
    Image* spider = Image_createWithResIDQuad(IMAGE_SPIDER, quad);
    spider->doRestoreCutTransparency();
    spider->anchor = CENTER;
    spider->setPosition(position);
    return spider;
}

void cutAtCandy(Bungee* rope) {
    // The rope's tail is at the candy, so a cut this close to the end leaves nearly all of the
    // rope on its grab. A rope of 8 parts is cut at 6.
    rope->setCut(rope->partCount() - 2);
}

}  // namespace

void GameScene::gameWon() {
    // A loss or teleport still waiting must not follow the win. This has to come before the report
    // is scheduled below, which it would cancel too.
    dispatcher->cancelAllDispatches();
    creature.target->playTimeline(CREATURE_SWALLOWING);
    KSRSoundMgr::_playSound(SOUND_MONSTER_CHEWING);
    if (candies.candyBubble != nullptr) {
        popCandyBubble(false);
    }
    // From here on candyReachesCreature() stops early, so the same candy cannot win twice.
    candies.noCandy = true;

    // The candy's shrinking now reaches its layers too. Their own scale is set to 1 first, since
    // it would otherwise multiply with the candy's.
    candies.candy->passTransformationsToChilds = true;
    for (GameObject* layer : {candies.candyMain, candies.candyTop}) {
        layer->scaleX = layer->scaleY = 1;
    }
    playOnce(
        aniPool, candies.candy,
        makeSwallow(candies.candy->position(), creature.target->position() + kThroatFromCreature));

    if (delegate != nullptr) {
        dispatcher->callObjectSelectorParamafterDelay(delegate, selector_gameWonDelegate, nullptr,
                                                      kWinReportDelay);
    }
    calculateScore();
    releaseAllRopes(false);
}

void GameScene::calculateScore() {
    // Each second left of the first 30 is worth 100 points. At 12.34 seconds that is 1766, rounded
    // down to 1760 below; with two stars the score is 3760.
    const int timePoints =
        time > kBonusSeconds ? 0 : truncateToInt((kBonusSeconds - time) * kPointsPerSecond);
    timeBonus = timePoints / kTimeBonusStep * kTimeBonusStep;
    starBonus = starsCollected * kPointsPerStar;
    score = starBonus + timeBonus;
}

void GameScene::gameLost() {
    // This drops other pending calls, so it has to come before the restart is scheduled.
    dispatcher->cancelAllDispatches();
    creature.target->playTimeline(CREATURE_SAD);
    KSRSoundMgr::_playSound(SOUND_MONSTER_SAD);
    // The restart begins after a second, which leaves time to see the creature's reaction. The
    // delegate hears of the loss at once.
    callLater(selector_animateLevelRestart, kRestartDelay);
    if (delegate != nullptr) {
        delegate->gameLost();
    }
}

void GameScene::animateLevelRestart() {
    restartState = RESTART_FADING_OUT;
    restartTimer = kRestartFadeSeconds;
}

void GameScene::finishRestartFade() {
    // Cuts the fade short. Only a fade-out still owes a restart; in a fade-in the level has been
    // rebuilt already.
    if (restartState == RESTART_FADING_OUT) {
        restart();
    }
    restartState = RESTART_NONE;
    restartTimer = 0;
}

void GameScene::releaseAllRopes(bool left) {
    const ConstraintedPoint* half = left ? candies.starL : candies.starR;
    for (Grab* grab : objects.grabs->each<Grab>()) {
        Bungee* rope = grab->rope;
        // Ropes tied to the whole candy are released whichever half is named; those of the other
        // half stay.
        if (rope == nullptr || (rope->tail != candies.star && rope->tail != half)) {
            continue;
        }
        // A rope the player has cut already is not cut again; it just stops showing its piece at
        // the candy.
        if (rope->isCut()) {
            rope->hideCandyPiece = true;
        } else {
            cutAtCandy(rope);
        }
        bustActiveSpider(grab);
    }
}

void GameScene::bustActiveSpider(Grab* grab) {
    if (grab->spider && grab->spiderActive) {
        spiderBusted(grab);
    }
}

void GameScene::spiderBusted(Grab* grab) {
    countSpiderBusted();
    KSRSoundMgr::_playSound(SOUND_SPIDER_FALL);
    // The grab gives up its spider at once, so it is neither drawn nor moved there while a
    // separate image plays the fall.
    grab->spider = false;

    const Vector position = grab->spiderAnim->position();
    Timeline* fall = makeLeap(position, 0, kBustedLeap, gravity.gravityNormal);
    fall->addKeyFrame(rotationKey(0, 0));
    // The tumble is drawn anew each time, from 120 degrees one way to 120 the other.
    fall->addKeyFrame(rotationKey(
        static_cast<float>(randomInRange(-kLargestTumble, kLargestTumble)), kFallSeconds));
    playOnce(aniPool, makeSpider(SPIDER_QUAD_FALLING, position), fall);
}

void GameScene::spiderWon(Grab* grab) {
    KSRSoundMgr::_playSound(SOUND_SPIDER_WIN);
    grab->spider = false;
    // The ropes are dealt with after this spider's flag is cleared; otherwise bustActiveSpider()
    // could make the thief fall as well.
    abandonRopes();
    candies.noCandy = true;

    const Vector position = grab->spiderAnim->position();
    // The thief starts 10 units above the spider, which matches the first key of its leap.
    Image* thief = makeSpider(SPIDER_QUAD_CARRYING, position - Vector{0, kThiefStartRise});
    // The candy becomes a child of the thief, so its position is now an offset from the thief's
    // centre and it travels along with the leap.
    candies.candy->anchor = candies.candy->parentAnchor = CENTER;
    candies.candy->setPosition(kLootFromThief);
    thief->addChild(candies.candy);
    playOnce(aniPool, thief,
             makeLeap(position, kThiefStartRise, kThiefLeap, gravity.gravityNormal));

    // A level that is already fading out is about to restart, so it needs no further loss.
    if (restartState != RESTART_FADING_OUT) {
        callLater(selector_gameLost, kTheftLossDelay);
    }
}

// The ropes of a stolen candy are not split: they fade out as they hang.
void GameScene::abandonRopes() {
    for (Grab* grab : objects.grabs->each<Grab>()) {
        Bungee* rope = grab->rope;
        if (rope == nullptr || rope->tail != candies.star) {
            continue;
        }
        if (rope->isCut()) {
            grab->destroyRope();
        } else {
            cutAtCandy(rope);
            // Here the cut is not the player's, so it shows no flash.
            rope->cutFlash = false;
        }
        bustActiveSpider(grab);
    }
}
