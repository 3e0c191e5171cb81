// The spider that walks down an anchor's rope.
#include <algorithm>
#include <cmath>

#include "ksr/engine/foundation/math/scalar_math.h"
#include "ksr/game/play/objects/grab.h"
#include "ksr/game/quads/anchor_quads.h"
#include "ksr/game/shell/app/ksr_sound_mgr.h"

namespace {

enum SpiderAnimation : int { SPIDER_WAKING = 0, SPIDER_WALKING = 1 };

constexpr float kWakeFrameDelay = 0.05f;
constexpr float kWakeHoldSeconds = 0.4f;
constexpr float kWalkFrameDelay = 0.1f;

constexpr float kWalkSpeed = 45;
/// A shorter stretch of rope takes as long to walk as one of this length.
constexpr float kMinStretch = 20;
/// The picture faces down, and directions are measured from the right.
constexpr float kFacingDegrees = 270;

}  // namespace

// The animation is made even when there is no spider, so spiderAnim exists after this call. It
// starts at the anchor's x and y, which must therefore be set before.
void Grab::setSpider(bool hasSpider) {
    spider = hasSpider;
    spiderWaiting = false;
    spiderActive = false;

    spiderAnim = Animation_createWithResID(IMAGE_SPIDER);
    spiderAnim->anchor = CENTER;
    spiderAnim->x = x;
    spiderAnim->y = y;
    spiderAnim->visible = false;
    spiderAnim->addAnimationWithIDDelayLoopFirstLast(SPIDER_WAKING, kWakeFrameDelay,
                                                     TIMELINE_NO_LOOP, SPIDER_QUAD_WAKE_FIRST,
                                                     SPIDER_QUAD_WAKE_LAST);
    spiderAnim->setDelayatIndexforAnimation(kWakeHoldSeconds, SPIDER_QUAD_WAKE_HELD + 1,
                                            SPIDER_WAKING);
    spiderAnim->addAnimationWithIDDelayLoopFirstLast(SPIDER_WALKING, kWalkFrameDelay,
                                                     TIMELINE_REPLAY, SPIDER_QUAD_WALK_FIRST,
                                                     SPIDER_QUAD_WALK_LAST);
    // Waking leads to walking without further code. updateSpider tells the two phases apart by the
    // index of the timeline that is playing.
    spiderAnim->switchToAnimationatEndOfAnimationDelay(SPIDER_WALKING, SPIDER_WAKING,
                                                       kWakeFrameDelay);
    addChild(spiderAnim);
}

void Grab::updateSpider(float delta) {
    if (!spider) {
        return;
    }
    // A request from setRope is used up here, so the sound and the waking animation start once for
    // each rope.
    if (spiderWaiting) {
        spiderWaiting = false;
        spiderActive = true;
        KSRSoundMgr::_playSound(SOUND_SPIDER_ACTIVATE);
        spiderAnim->playTimeline(SPIDER_WAKING);
    }
    if (!spiderActive) {
        return;
    }
    const bool walking = spiderAnim->getCurrentTimelineIndex() != SPIDER_WAKING;
    // The distance stands still while the spider wakes, so a spider that has not walked yet stays
    // at the head of the rope.
    if (walking) {
        spiderPos += kWalkSpeed * delta;
    }
    if (rope != nullptr && rope->drawPtsCount > 0) {
        placeSpiderOnRope(walking);
    }
}

void Grab::placeSpiderOnRope(bool walking) {
    const auto wayOf = [this](int index) {
        return rope->drawPts[index + 1] - rope->drawPts[index];
    };
    const auto lengthOf = [&](int index) {
        return std::max(vectLength(wayOf(index)), kMinStretch);
    };

    const int last = rope->drawPtsCount / 2 - 1;
    int stretch = 0;
    float walked = 0;
    // Finds the stretch that holds the distance walked, or stops at the last one. With stretches
    // of 30 and 10, the second counts as 20 and covers 30 to 50. A distance of 45 falls into it,
    // at (45 - 30) / 20 = 0.75 of its way.
    while (stretch < last && !(spiderPos >= walked && spiderPos < walked + lengthOf(stretch))) {
        walked += lengthOf(stretch++);
    }

    const Vector way = wayOf(stretch);
    const Vector place = rope->drawPts[stretch] + way * ((spiderPos - walked) / lengthOf(stretch));
    spiderAnim->x = place.x;
    spiderAnim->y = place.y;
    if (walking) {
        // On a rope that hangs straight down the direction is 90, and 90 + 270 is a full turn, so
        // the picture keeps facing down. While waking it is not turned.
        spiderAnim->rotation = std::atan2(way.y, way.x) * kDegreesPerRadian + kFacingDegrees;
    }
    // Arrival counts from the moment the last stretch is entered, not from its end. The marker is
    // negative, so it cannot be mistaken for a distance walked.
    if (stretch == last) {
        spiderPos = kSpiderArrived;
    }
}
