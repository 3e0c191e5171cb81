// Fingers on the level: the controls that they work, and the cuts that they make.
#include <algorithm>

#include "ksr/engine/foundation/math/intersection.h"
#include "ksr/engine/scene/widgets/toggle_button.h"
#include "ksr/engine/scene/world/camera_2d.h"
#include "ksr/game/play/game_scene.h"
#include "ksr/game/play/objects/grab.h"
#include "ksr/game/play/objects/pump.h"
#include "ksr/game/play/objects/spikes.h"
#include "ksr/game/play/play_counters.h"
#include "ksr/game/shell/app/ksr_sound_mgr.h"

namespace {

// How far each square touch zone reaches from its object.
constexpr float kBubbleTouchReach = 30;
constexpr float kWheelTouchReach = 45;
constexpr float kSliderTouchReach = 40;
constexpr float kWheelShieldReach = 30;  ///< A stroke through it does not cut the wheel's rope.

constexpr float kPumpDelay = 0.05f;
constexpr float kPumpCancelDistance = 10;
constexpr float kComboSeconds = 0.05f;

float minOf4(float a, float b, float c, float d) {
    return std::min({a, b, c, d});
}

float maxOf4(float a, float b, float c, float d) {
    return std::max({a, b, c, d});
}

// Checks a blade against the area that a piece of rope has crossed since its previous positions.
// On each axis, the span of both points, now and before, must meet the razor's rectangle, and
// touching edges count. Points at x 10, 14, 20 and 22 span 10 to 22, so a razor 5 wide at x 22
// still overlaps.
bool sweepsThrough(const Razor* razor, const ConstraintedPoint* p1, const ConstraintedPoint* p2) {
    const auto overlaps = [=](float Vector::*axis, float start, int size) {
        const float a = p1->pos.*axis, b = p1->prevPos.*axis;
        const float c = p2->pos.*axis, d = p2->prevPos.*axis;
        return minOf4(a, b, c, d) <= start + static_cast<float>(size) &&
               maxOf4(a, b, c, d) >= start;
    };
    return p1->hasPrevPos() && overlaps(&Vector::x, razor->drawX, razor->width) &&
           overlaps(&Vector::y, razor->drawY, razor->height);
}

bool passesOverWheel(const Grab* grab, Vector a, Vector b) {
    return grab->wheel && ObjectLine{a, b}.meetsSquare(grab->position(), kWheelShieldReach);
}

/// The first piece of the anchor's rope that the blade or the stroke meets.
std::optional<int> findCutPiece(const Grab* grab, const Razor* razor, Vector a, Vector b) {
    // Skipping cut ropes keeps the next trail segment from counting the same rope again. The wheel
    // shields its rope from strokes only, since a razor bypasses that test.
    if (grab->rope == nullptr || grab->rope->isCut() ||
        (razor == nullptr && passesOverWheel(grab, a, b))) {
        return std::nullopt;
    }
    const Bungee* rope = grab->rope;
    // Each piece joins two neighbouring parts, so 5 parts give pieces 0 to 3, and a rope of fewer
    // than two parts gives none.
    for (int piece = 0; piece + 1 < rope->partCount(); ++piece) {
        const ConstraintedPoint* p1 = rope->partAt(piece);
        const ConstraintedPoint* p2 = rope->partAt(piece + 1);
        if (razor != nullptr
                ? sweepsThrough(razor, p1, p2)
                : lineInLine(a.x, a.y, b.x, b.y, p1->pos.x, p1->pos.y, p2->pos.x, p2->pos.y)) {
            return piece;
        }
    }
    return std::nullopt;
}

void slideTo(Grab* grab, Vector point) {
    float Vector::*axis = grab->moveVertical ? &Vector::y : &Vector::x;
    Vector place = grab->position();
    // Only the hook's own axis follows the finger, held within the range: with limits of 100 and
    // 200, a finger at 230 leaves the hook at 200.
    place.*axis = std::max(grab->minPos, std::min(point.*axis, grab->maxPos));
    grab->moveTo(place);
}

/// Answers whether it was this finger that held the control.
bool letGo(int& holder, int finger) {
    if (holder != finger) {
        return false;
    }
    holder = kNoFinger;
    return true;
}

}  // namespace

// Touches arrive in screen coordinates, while objects are placed in map coordinates. With the
// camera at (0, 100), a touch at (50, 60) is the map point (50, 160).
Vector GameScene::toMap(Vector onScreen) const {
    return onScreen + camera->pos;
}

// Also guards the index into fingers, so it has to be asked before fingers[finger] is used.
bool GameScene::takesTouchesOf(int finger) const {
    return isBuilt() && !pan.cameraMoving && finger >= 0 && finger < kFingerCount;
}

bool GameScene::isOnGravitySwitch(Vector point) const {
    ToggleButton* button = gravity.gravityButton;
    if (button == nullptr) {
        return false;
    }
    Button* face = button->on() ? button->button2 : button->button1;
    return face->isInTouchZoneXYforTouchDown(point.x, point.y, true);
}

bool GameScene::touchDownXYIndex(float touchX, float touchY, int finger) {
    // This comes before the refusal below, so that a tap can hurry the camera even when the touch
    // is otherwise ignored.
    if (isPanning()) {
        pan.fastCamera = true;
    }
    if (!takesTouchesOf(finger)) {
        return true;
    }
    const Vector onScreen{touchX, touchY};
    // The press is only remembered here; touchUpXYIndex turns the switch if the finger is lifted
    // on it. The press still goes on to the controls below.
    if (isOnGravitySwitch(toMap(onScreen))) {
        gravity.gravityTouchIndex = finger;
    }
    // Both positions restart at the new touch, or the first segment of the trail would stretch
    // from where this finger was last seen.
    fingers[finger].startPos = fingers[finger].prevStartPos = onScreen;
    if (!pressControl(onScreen, finger)) {
        fingers[finger].dragging = true;
        takeHoldOfAnchors(toMap(onScreen), finger);
    }
    return true;
}

// Tries bubbles, then spike buttons, then pumps. The first match takes the press, so of two that
// overlap only one reacts.
bool GameScene::pressControl(Vector onScreen, int finger) {
    for (const CandyPiece& piece : candies.pieces()) {
        if (piece.bubble != nullptr && handleBubbleTouchXY(piece.point, onScreen.x, onScreen.y)) {
            return true;
        }
    }
    const Vector point = toMap(onScreen);
    for (Spikes* spikes : objects.spikes->each<Spikes>()) {
        if (spikes->rotateButton != nullptr && spikes->buttonTouch == kNoFinger &&
            spikes->rotateButton->onTouchDownXY(point.x, point.y)) {
            spikes->buttonTouch = finger;
            return true;
        }
    }
    for (Pump* pump : objects.pumps->each<Pump>()) {
        if (pointInObject(point, pump)) {
            pump->touchTimer = kPumpDelay;
            pump->touch = finger;
            return true;
        }
    }
    return false;
}

bool GameScene::handleBubbleTouchXY(ConstraintedPoint* point, float touchX, float touchY) {
    if (!pointInRect(toMap({touchX, touchY}), squareAround(point->pos, kBubbleTouchReach))) {
        return false;
    }
    popCandyBubble(point == candies.starL);
    countBubblePopped();
    return true;
}

void GameScene::takeHoldOfAnchors(Vector point, int finger) {
    // There is no early exit: one finger takes hold of each anchor within reach, by wheel, slider
    // or both. A later finger replaces the earlier holder.
    for (Grab* grab : objects.grabs->each<Grab>()) {
        if (grab->wheel && pointInRect(point, squareAround(grab->position(), kWheelTouchReach))) {
            grab->handleWheelTouch(point);
            grab->wheelTouch = finger;
        }
        if (grab->moveLength > 0 &&
            pointInRect(point, squareAround(grab->position(), kSliderTouchReach))) {
            grab->moveTouch = finger;
        }
    }
}

bool GameScene::touchMoveXYIndex(float touchX, float touchY, int finger) {
    const Vector onScreen{touchX, touchY};
    // Controls come first: a finger that turns a wheel or slides a hook extends no trail, although
    // dragging was set when it took hold.
    if (takesTouchesOf(finger) && !dragControl(onScreen, finger) && fingers[finger].dragging) {
        extendTrail(fingers[finger], onScreen);
    }
    return true;
}

bool GameScene::dragControl(Vector onScreen, int finger) {
    const Vector point = toMap(onScreen);
    for (Spikes* spikes : objects.spikes->each<Spikes>()) {
        if (spikes->buttonTouch == finger) {
            if (spikes->rotateButton->onTouchMoveXY(point.x, point.y)) {
                return true;
            }
            // Sliding off the button gives up the hold, so lifting the finger later no longer
            // reaches the button.
            spikes->buttonTouch = kNoFinger;
        }
    }
    for (Pump* pump : objects.pumps->each<Pump>()) {
        // The distance must exceed the limit: a move of 6 across and 8 down is exactly 10 and
        // leaves the timer alone.
        if (pump->touch == finger &&
            vectDistance(fingers[finger].startPos, onScreen) > kPumpCancelDistance) {
            pump->touchTimer = 0;
        }
    }
    for (Grab* grab : objects.grabs->each<Grab>()) {
        if (grab->wheel && grab->wheelTouch == finger) {
            grab->handleWheelRotate(point);
            return true;
        }
        if (grab->moveLength > 0 && grab->moveTouch == finger) {
            slideTo(grab, point);
            return true;
        }
    }
    return false;
}

void GameScene::extendTrail(Finger& finger, Vector onScreen) {
    const Vector from = toMap(finger.startPos);
    const Vector to = toMap(onScreen);
    finger.addSegment(from, to);
    if (from != to) {
        // The older segments count too: a rope that swings into the trail is cut.
        int ropesCut = 0;
        for (const FingerCut* segment : finger.fingerCuts->each<FingerCut>()) {
            ropesCut +=
                cutWithRazorOrLine1Line2Immediate(nullptr, segment->start, segment->end, false);
        }
        countCuts(ropesCut);
    }
    finger.prevStartPos = std::exchange(finger.startPos, onScreen);
}

void GameScene::countCuts(int ropesCut) {
    if (ropesCut == 0) {
        return;
    }
    // Cuts made while the timer runs add to the same total, and each restarts it. Two ropes and
    // then one more in time report 2 and then 3; once the timer has run out, that one reports 1.
    combo.ropesCutAtOnce = ropesCut + (combo.ropeAtOnceTimer > 0 ? combo.ropesCutAtOnce : 0);
    combo.ropeAtOnceTimer = kComboSeconds;
    countCuttingMove(combo.ropesCutAtOnce);
}

// Cuts with the razor, or with the line from a to b when the razor is null. Each rope is cut at
// one piece at most per call. The number is only returned, so adding it to a combo is left to the
// caller.
int GameScene::cutWithRazorOrLine1Line2Immediate(Razor* razor, Vector a, Vector b, bool immediate) {
    int ropesCut = 0;
    for (Grab* grab : objects.grabs->each<Grab>()) {
        const std::optional<int> piece = findCutPiece(grab, razor, a, b);
        if (!piece) {
            continue;
        }
        ++ropesCut;
        bustActiveSpider(grab);
        Bungee* rope = grab->rope;
        // The tension level is an offset from the first sound, so the ids of the rope sounds must
        // be consecutive and in order of tension.
        KSRSoundMgr::_playSound(SOUND_ROPE_BLEAK_1 + rope->tensionLevel);
        rope->setCut(*piece);
        if (immediate) {
            rope->cutTime = 0;
            rope->removePart(*piece);
        }
    }
    return ropesCut;
}

bool GameScene::touchUpXYIndex(float touchX, float touchY, int finger) {
    if (!takesTouchesOf(finger)) {
        return true;
    }
    const Vector point = toMap({touchX, touchY});
    fingers[finger].dragging = false;
    // letGo comes first so that the hold ends wherever the finger is lifted, while the switch
    // turns only if that is on its face. A true isOnGravitySwitch also means that the button
    // exists.
    if (letGo(gravity.gravityTouchIndex, finger) && isOnGravitySwitch(point)) {
        gravity.gravityButton->toggle();
        onButtonPressed(kGravityButtonId);
    }
    for (Spikes* spikes : objects.spikes->each<Spikes>()) {
        if (letGo(spikes->buttonTouch, finger) &&
            spikes->rotateButton->onTouchUpXY(point.x, point.y)) {
            return true;
        }
    }
    for (Grab* grab : objects.grabs->each<Grab>()) {
        letGo(grab->wheelTouch, finger);
        letGo(grab->moveTouch, finger);
    }
    return true;
}

void GameScene::onButtonPressed(int /*id*/) {
    // This is the state being switched to: from kGravity it is false and gravity becomes
    // -kGravity; from any other value it is true and kGravity returns.
    const bool normal = globalGravity.y != kGravity;
    globalGravity.y = normal ? kGravity : -kGravity;
    gravity.gravityNormal = normal;
    KSRSoundMgr::_playSound(normal ? SOUND_GRAVITY_OFF : SOUND_GRAVITY_ON);
    for (BaseElement* earth : objects.earthAnims->each<BaseElement>()) {
        earth->playTimeline(normal ? EARTH_TURN_BACK : EARTH_TURN_OVER);
    }
}

void GameScene::rotateAllSpikesWithID(int id) {
    for (Spikes* spikes : objects.spikes->each<Spikes>()) {
        if (spikes->getToggled() == id) {
            spikes->rotateSpikes();
        }
    }
}
