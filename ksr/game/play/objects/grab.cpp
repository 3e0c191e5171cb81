// An anchor's rope, circle, wheel and track.
#include "ksr/game/play/objects/grab.h"

#include <algorithm>
#include <cmath>

#include "ksr/engine/foundation/math/random.h"
#include "ksr/engine/foundation/math/scalar_math.h"
#include "ksr/engine/foundation/strings/ns_string.h"
#include "ksr/engine/graphics/curves.h"
#include "ksr/game/quads/anchor_quads.h"
#include "ksr/game/shell/catalogue/resource_ids.h"

namespace {

// Keeps the dashes of a small circle from becoming too few to look round.
constexpr int kMinCirclePoints = 16;
constexpr float kCircleFadePerSecond = 1.5f;
// Both lie far beyond any map. They bound the work that a damaged level can ask for.
constexpr int kMaxCirclePoints = 4096;
constexpr float kMaxTrackLength = 20000;

// How much rope one movement of the finger rolls.
constexpr float kMinRoll = 1;
constexpr float kMaxRoll = 2;
constexpr int kLongestWheelRope = 500;
constexpr int kFewestWheelRopeParts = 3;
/// The length of rope at which nothing would be left on the wheel.
constexpr float kSpiralLength = 1000;

// How far the track's picture reaches beyond the hook's range: at its start, and in all.
constexpr float kTrackLead = 17;
constexpr float kTrackOverhang = 37;
constexpr float kUpright = 90;

constexpr const unichar* kLauncherPath = U"RC30";
constexpr int kLauncherPathCapacity = 100;
constexpr int kLauncherSlowest = 130;
constexpr int kLauncherFastest = 200;
constexpr float kLauncherAcceleration = 30;

Image* addCenteredPicture(BaseElement& parent, int picture, int quad) {
    Image* image = Image_createWithResIDQuad(picture, quad);
    image->anchor = image->parentAnchor = CENTER;
    parent.addChild(image);
    return image;
}

Image* addHiddenPicture(BaseElement& parent, int picture, int quad) {
    Image* image = addCenteredPicture(parent, picture, quad);
    image->visible = false;
    return image;
}

int randomPlainHook() {
    return randomBelow(2) == 0 ? IMAGE_HOOK_01 : IMAGE_HOOK_02;
}

}  // namespace

Grab* Grab::init() {
    BaseElement::init();
    return this;
}

void Grab::dealloc() {
    // The anchor holds a retain on its rope, which has to be given back before the base class
    // tears the object down.
    destroyRope();
    GameObject::dealloc();
}

// The new rope is retained, so callers may pass an autoreleased one. The spider does not start
// here: spiderWaiting asks the next updateSpider to wake it.
void Grab::setRope(Bungee* newRope) {
    assignRetained(rope, newRope);
    radius = kNoRadius;
    if (spider) {
        spiderWaiting = true;
    }
}

void Grab::destroyRope() {
    releaseAndClear(rope);
}

void Grab::setRadius(float newRadius) {
    radius = newRadius;
    circleAlpha = 1;
    circleFading = false;
    if (radius != kNoRadius) {
        // About one point for each unit of radius, made even because two points form a dash and
        // the drawing loop reads them in pairs. A radius of 75 gives 76 points, and a radius of 10
        // gives 16. The upper limit is even, so rounding up cannot pass it.
        circlePtsCount = std::clamp(truncateToInt(radius), kMinCirclePoints, kMaxCirclePoints);
        circlePtsCount += circlePtsCount % 2;
        circlePts.resize(circlePtsCount);
        reCalcCircle();
    }
    // Adds new children on each call, so setRadius is meant to run once for an anchor. The radius
    // must be stored already, because it decides which hook picture is used.
    addHook();
    if (wheel) {
        addWheel();
    }
}

void Grab::reCalcCircle() {
    calcCircle(x, y, radius, circlePtsCount, circlePts.data());
}

void Grab::addHook() {
    const int picture = radius != kNoRadius ? IMAGE_HOOK_AUTO : randomPlainHook();
    back = addHiddenPicture(*this, picture, HOOK_QUAD_BACK);
    back->doRestoreCutTransparency();
    front = addHiddenPicture(*this, picture, HOOK_QUAD_FRONT);
}

void Grab::addWheel() {
    wheelBase = addHiddenPicture(*this, IMAGE_HOOK_REGULATED, WHEEL_QUAD_BASE);
    wheelTop = addHiddenPicture(*this, IMAGE_HOOK_REGULATED, WHEEL_QUAD_SPIRAL);
    // The highlight and the idle picture are children of the spiral but must keep their size while
    // it shrinks. They do not follow its rotation either, so handleWheelRotate turns all three.
    wheelTop->passTransformationsToChilds = false;
    wheelHighlight = addCenteredPicture(*wheelTop, IMAGE_HOOK_REGULATED, WHEEL_QUAD_HIGHLIGHT);
    wheelIdle = addCenteredPicture(*wheelTop, IMAGE_HOOK_REGULATED, WHEEL_QUAD_IDLE);
    // Makes update fit the spiral to the rope that the anchor starts with.
    wheelChanged = true;
}

void Grab::setMoveLengthVerticalOffset(float length, bool vertical, float offset) {
    moveLength = std::min(length, kMaxTrackLength);
    moveVertical = vertical;
    moveOffset = offset;
    moveTouch = kNoFinger;
    if (moveLength > 0) {
        const float start = vertical ? y : x;
        // The offset is the hook's distance from the start of the range. A hook at 100 with a
        // length of 80 and an offset of 30 may slide from 70 to 150.
        minPos = start - offset;
        maxPos = start + moveLength - offset;
        addTrack();
    }
}

void Grab::addTrack() {
    sliderPressed = addHiddenPicture(*this, IMAGE_HOOK_MOVABLE, SLIDER_QUAD_PRESSED);
    sliderIdle = addHiddenPicture(*this, IMAGE_HOOK_MOVABLE, SLIDER_QUAD_IDLE);

    // The track has no parent anchor, so it stays where it is while the hook slides.
    track = HorizontallyTiledImage_createWithResID(IMAGE_HOOK_MOVABLE);
    track->setTileHorizontallyLeftCenterRight(SLIDER_QUAD_TRACK_LEFT, SLIDER_QUAD_TRACK_CENTER,
                                              SLIDER_QUAD_TRACK_RIGHT);
    track->width = truncateToInt(moveLength + kTrackOverhang);
    // Puts the centre of rotation 17 units from the left edge, which is where the range starts, so
    // an upright track turns about minPos. For a length of 80 the width is 117, and the centre is
    // -59 + 17 = -42 from the middle.
    track->rotationCenterX = std::round(static_cast<float>(track->width) * -0.5f) + kTrackLead;
    track->anchor = LEFT | VCENTER;
    track->x = (moveVertical ? x : minPos) - kTrackLead;
    track->y = moveVertical ? minPos : y;
    track->visible = false;
    sliderIdle->addChild(track);
    if (moveVertical) {
        track->rotation = sliderIdle->rotation = sliderPressed->rotation = kUpright;
    }
}

// The rope's head and the circle's points are in map coordinates, so they do not follow the anchor
// by themselves and are set again here.
void Grab::moveTo(Vector place) {
    setPosition(place);
    if (rope != nullptr) {
        rope->head->pinAt(place);
    }
    if (radius != kNoRadius) {
        reCalcCircle();
    }
}

void Grab::setLauncher() {
    // A speed other than 0 is also what makes update call updateLauncher.
    m_launcherSpeed = kLauncherSlowest;
    setMover(autoreleased(new Mover)->initWithPathCapacityMoveSpeedRotateSpeed(
        kLauncherPathCapacity, kLauncherSlowest, 0));
    mover->setPathFromStringandStart(NSS(kLauncherPath), position());
    mover->start();
}

void Grab::updateLauncher(float delta) {
    moveTo(mover->pos);
    const float limit = m_launcherSpeedingUp ? kLauncherFastest : kLauncherSlowest;
    // The speed swings between 130 and 200, and the direction flips at each limit. At 30 per
    // second, one way takes about 2.3 seconds.
    if (moveVariableToTarget(&m_launcherSpeed, limit, kLauncherAcceleration, delta)) {
        m_launcherSpeedingUp = !m_launcherSpeedingUp;
    }
    mover->setMoveSpeed(m_launcherSpeed);
}

void Grab::update(float delta) {
    GameObject::update(delta);
    if (m_launcherSpeed != 0) {
        updateLauncher(delta);
    }
    if (circleFading) {
        // A full circle takes about 0.67 seconds to fade. The radius is cleared only at the end,
        // so moveTo keeps the circle in place until then.
        circleAlpha -= kCircleFadePerSecond * delta;
        if (circleAlpha <= 0) {
            radius = kNoRadius;
            circleFading = false;
        }
    }
    if (wheel && wheelChanged) {
        updateWheelSpiral();
    }
}

void Grab::updateWheelSpiral() {
    const auto length = static_cast<float>(rope != nullptr ? rope->getLength() : 0);
    // The more rope is out, the smaller the spiral: a length of 400 gives 0.6. From 1000 on, the
    // lower bound holds it at 0 instead of letting it turn inside out. Without a rope it is 0 too.
    wheelTop->scaleX = wheelTop->scaleY =
        length > 0 ? std::max(1 - length / kSpiralLength, 0.0f) : 0;
}

void Grab::handleWheelTouch(Vector touch) {
    lastWheelTouch = touch;
}

void Grab::handleWheelRotate(Vector touch) {
    // Measured from the previous touch, so handleWheelTouch has to record the first one before any
    // rotation arrives.
    const float turn = getRotateAngleForStartEndCenter(lastWheelTouch, touch, position());
    for (Image* part : {wheelTop, wheelIdle, wheelHighlight}) {
        part->rotation += turn;
    }
    lastWheelTouch = touch;
    // The wheel still turns under the finger when there is no rope to roll.
    if (rope == nullptr) {
        return;
    }
    // Small and large turns are evened out: a turn of 0.2 degrees rolls 1, and a turn of 30 rolls
    // 2.
    const float amount = std::clamp(std::abs(turn), kMinRoll, kMaxRoll);
    // Map y grows downward, so a positive turn is clockwise and lets rope out. Both limits are
    // tested before the rope changes: the length when letting out, the number of parts when
    // winding in.
    if (turn > 0 && rope->getLength() < kLongestWheelRope) {
        rope->roll(amount);
    } else if (turn <= 0 && rope->partCount() > kFewestWheelRopeParts) {
        rope->rollBack(amount);
    }
    wheelChanged = true;
}

float Grab::getRotateAngleForStartEndCenter(Vector start, Vector end, Vector center) const {
    const auto bearing = [center](Vector point) {
        return std::atan2(point.y - center.y, point.x - center.x);
    };
    return (bearing(end) - bearing(start)) * kDegreesPerRadian;
}
