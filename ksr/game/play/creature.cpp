/*
 * Shows the creature on two picture sheets, of which one is visible at a time, with timelines
 * built from a table. A timeline can be asked of either sheet: the one that has it is shown, and
 * its partner is hidden and stopped. The idle loop's key frames, passed in by the listener, count
 * down to the next blink and the next idle variant, while watchCandy opens and closes the mouth by
 * the candy's distance. create has to run before the rest, and begins by releasing what an earlier
 * call made.
 */
#include "ksr/game/play/creature.h"

#include "ksr/engine/foundation/math/random.h"
#include "ksr/engine/foundation/math/scalar_math.h"
#include "ksr/game/play/play_counters.h"
#include "ksr/game/quads/creature_quads.h"
#include "ksr/game/shell/app/ksr_sound_mgr.h"
#include "ksr/game/shell/catalogue/resource_ids.h"

namespace {

constexpr Rectangle kMouthBox{90, 110, 25, 1};
constexpr float kFrameDelay = 0.05f;
constexpr float kMouthReach = 100;
constexpr float kMouthCheckSeconds = 1;
// The listener hears the loop's key frames one by one, so counting a single index counts each loop
// once.
constexpr int kCountedIdleKeyFrame = 1;
constexpr int kLoopsPerBlink = 3;
constexpr int kFewestLoopsPerVariant = 5;
constexpr int kMostLoopsPerVariant = 20;
constexpr int kBlinkTimeline = 0;
constexpr int kBlinkHidingFrame = 2;

/// As what follows a sequence: its last frame stays.
constexpr int kStays = -1;

struct Sequence {
    CharAnim* Creature::*sheet;
    CreatureTimeline id;
    int firstQuad;
    int lastQuad;
    int next;  ///< Its own id makes it a loop.
    int repeats = 1;
};

constexpr Sequence kSequences[] = {
    {&Creature::targetIdle, CREATURE_IDLE, CREATURE_IDLE_QUAD_LOOP_FIRST,
     CREATURE_IDLE_QUAD_LOOP_LAST, CREATURE_IDLE},
    {&Creature::targetIdle, CREATURE_IDLE_VARIANT_1, CREATURE_IDLE_QUAD_VARIANT_1_FIRST,
     CREATURE_IDLE_QUAD_VARIANT_1_LAST, CREATURE_IDLE},
    {&Creature::targetIdle, CREATURE_IDLE_VARIANT_2, CREATURE_IDLE_QUAD_VARIANT_2_FIRST,
     CREATURE_IDLE_QUAD_VARIANT_2_LAST, CREATURE_IDLE, 2},
    {&Creature::target, CREATURE_EXCITED, CREATURE_QUAD_EXCITED_FIRST, CREATURE_QUAD_EXCITED_LAST,
     CREATURE_IDLE},
    {&Creature::target, CREATURE_PUZZLED, CREATURE_QUAD_PUZZLED_FIRST, CREATURE_QUAD_PUZZLED_LAST,
     CREATURE_IDLE},
    {&Creature::target, CREATURE_SAD, CREATURE_QUAD_SAD_FIRST, CREATURE_QUAD_SAD_LAST, kStays},
    {&Creature::target, CREATURE_SWALLOWING, CREATURE_QUAD_MOUTH_CLOSING_FIRST,
     CREATURE_QUAD_MOUTH_CLOSING_LAST, CREATURE_CHEWING},
    {&Creature::target, CREATURE_MOUTH_OPENING, CREATURE_QUAD_MOUTH_OPENING_FIRST,
     CREATURE_QUAD_MOUTH_OPENING_LAST, kStays},
    {&Creature::target, CREATURE_MOUTH_CLOSING, CREATURE_QUAD_MOUTH_CLOSING_FIRST,
     CREATURE_QUAD_MOUTH_CLOSING_LAST, CREATURE_PUZZLED},
    {&Creature::target, CREATURE_CHEWING, CREATURE_QUAD_CHEWING_FIRST, CREATURE_QUAD_CHEWING_LAST,
     CREATURE_CHEWING},
    {&Creature::target, CREATURE_GREETING, CREATURE_QUAD_GREETING_FIRST,
     CREATURE_QUAD_GREETING_LAST, CREATURE_IDLE},
};

std::vector<int> quadsOf(const Sequence& sequence) {
    std::vector<int> quads;
    // Quads 5 to 7 with two repeats give 5, 6, 7, 5, 6, 7, so the repeats are part of one
    // timeline.
    for (int round = 0; round < sequence.repeats; ++round) {
        for (int quad = sequence.firstQuad; quad <= sequence.lastQuad; ++quad) {
            quads.push_back(quad);
        }
    }
    return quads;
}

template <class Picture>
Picture* keptAt(Picture* picture, Vector position) {
    picture->doRestoreCutTransparency();
    picture->anchor = CENTER;
    picture->setPosition(position);
    return retained(picture);
}

int loopsUntilNextVariant() {
    return randomInRange(kFewestLoopsPerVariant, kMostLoopsPerVariant);
}

}  // namespace

void CharAnim::playTimeline(int id) {
    // One of the two must have the timeline: the partner is taken without a check.
    CharAnim* shown = getTimeline(id) != nullptr ? this : partner;
    CharAnim* hidden = shown->partner;
    hidden->visible = false;
    // Left to run, an idle variant would end by bringing its sheet back over the open mouth.
    hidden->stopCurrentTimeline();
    shown->visible = true;
    // A plain call would come back into this override and recurse without end.
    shown->GameObject::playTimeline(id);
}

void Creature::create(Vector position, int pack, TimelineDelegate* idleListener) {
    release();
    support = keptAt(Image_createWithResID(boxSupportImage(pack)), position);
    target = keptAt(CharAnim_createWithResID(IMAGE_CHAR_ANIMATIONS), position);
    targetIdle = keptAt(CharAnim_createWithResID(IMAGE_CHAR_ANIMATIONS_IDLE), position);
    target->bb = targetIdle->bb = kMouthBox;
    target->partner = targetIdle;
    targetIdle->partner = target;

    addAnimations();
    targetIdle->playTimeline(CREATURE_IDLE);
    targetIdle->getTimeline(CREATURE_IDLE)->delegate = idleListener;
    addBlink();
    blinkTimer = kLoopsPerBlink;
    idlesTimer = loopsUntilNextVariant();
}

void Creature::addAnimations() {
    for (const Sequence& sequence : kSequences) {
        CharAnim* sheet = this->*sequence.sheet;
        const bool loops = sequence.next == sequence.id;
        sheet->addAnimationWithIDDelayLoopCountSequence(sequence.id, kFrameDelay,
                                                        loops ? TIMELINE_REPLAY : TIMELINE_NO_LOOP,
                                                        quadsOf(sequence));
        if (!loops && sequence.next != kStays) {
            // The next timeline may be on the other sheet, as when excitement ends in idling;
            // CharAnim::playTimeline then swaps the sheets.
            sheet->switchToAnimationatEndOfAnimationDelay(sequence.next, sequence.id, kFrameDelay);
        }
    }
    // Key frames count from 0, so last minus first is the final one: 9 quads would give index 8.
    // Pausing there holds the mouth open until another timeline is played.
    target->setPauseAtIndexforAnimation(
        CREATURE_QUAD_MOUTH_OPENING_LAST - CREATURE_QUAD_MOUTH_OPENING_FIRST,
        CREATURE_MOUTH_OPENING);
}

void Creature::addBlink() {
    blink = Animation_createWithResID(IMAGE_CHAR_ANIMATIONS);
    blink->parentAnchor = LEFT | TOP;
    blink->visible = false;
    blink->addAnimationWithIDDelayLoopCountSequence(
        kBlinkTimeline, kFrameDelay, TIMELINE_NO_LOOP,
        {CREATURE_QUAD_EYELIDS_HALF, CREATURE_QUAD_EYELIDS_SHUT, CREATURE_QUAD_EYELIDS_SHUT,
         CREATURE_QUAD_EYELIDS_SHUT});
    // Key frame 2 comes two delays in, so the eyelids show for about 0.1 seconds and the last
    // frame stays unseen.
    blink->setActionTargetParamSubParamAtIndexforAnimation(ACTION_SET_VISIBLE, blink, 0, 0,
                                                           kBlinkHidingFrame, kBlinkTimeline);
    blink->doRestoreCutTransparency();
    blink->playTimeline(kBlinkTimeline);
    targetIdle->addChild(blink);
}

void Creature::release() {
    releaseAndClear(target);
    releaseAndClear(targetIdle);
    releaseAndClear(support);
    *this = {};
}

// The timers stand still while the other sheet is shown. Both start above 0, so counting down
// meets 0 exactly: with 3 loops per blink the count goes 2, 1, 0, and the third loop blinks.
void Creature::onIdleKeyFrame(int index) {
    if (index != kCountedIdleKeyFrame || !targetIdle->visible) {
        return;
    }
    if (--blinkTimer == 0) {
        blink->visible = true;
        blink->playTimeline(kBlinkTimeline);
        blinkTimer = kLoopsPerBlink;
    }
    if (--idlesTimer == 0) {
        targetIdle->playTimeline(randomBelow(2) == 1 ? CREATURE_IDLE_VARIANT_1
                                                     : CREATURE_IDLE_VARIANT_2);
        idlesTimer = loopsUntilNextVariant();
    }
}

void Creature::onStarCollected() {
    // Only the plain loop gives way: an idle variant, an open mouth or chewing is not cut short by
    // a star.
    if (targetIdle->visible && targetIdle->getCurrentTimelineIndex() == CREATURE_IDLE) {
        target->playTimeline(CREATURE_EXCITED);
    }
}

void Creature::watchCandy(Vector candyPosition, float delta) {
    const float distance = vectDistance(candyPosition, target->position());
    if (!mouthOpen) {
        if (distance < kMouthReach) {
            mouthOpen = true;
            target->playTimeline(CREATURE_MOUTH_OPENING);
            KSRSoundMgr::_playSound(SOUND_MONSTER_OPEN);
            mouthCloseDelay = kMouthCheckSeconds;
        }
    } else if (moveVariableToTarget(&mouthCloseDelay, 0, 1, delta)) {
        if (distance > kMouthReach) {
            closeMouth();
        } else {
            mouthCloseDelay = kMouthCheckSeconds;
        }
    }
}

void Creature::closeMouth() {
    mouthOpen = false;
    target->playTimeline(CREATURE_MOUTH_CLOSING);
    KSRSoundMgr::_playSound(SOUND_MONSTER_CLOSE);
    // The count includes this closing, and starts again at 0 with each create.
    reportMouthClosed(++mouthClosedCount);
}

void Creature::draw() {
    support->draw();
    for (CharAnim* sheet : {target, targetIdle}) {
        if (sheet->visible) {
            sheet->draw();
        }
    }
}
