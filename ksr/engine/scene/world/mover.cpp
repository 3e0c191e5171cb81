/*
 * Parses a path into points and carries a position from one to the next, round and round. The path
 * must be set before start, which puts the position on the first point and heads for the second.
 * Each update moves along a velocity fixed when the target was chosen, and on arrival picks the
 * next target and a new velocity. The angle turns separately, even with no path.
 */
#include "ksr/engine/scene/world/mover.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ksr/engine/foundation/containers/ns_array.h"
#include "ksr/engine/foundation/math/scalar_math.h"
#include "ksr/engine/foundation/strings/ns_string.h"

namespace {

constexpr int kListCapacity = 100;
/// Far beyond any map. The number of a circle's points grows with its radius.
constexpr int kMaxCircleRadius = 20000;

bool isCircle(const NSString& text) {
    return text.characterAtIndex(0) == U'R';
}

/// 0 for a radius that is unusable.
int circleRadius(const NSString& text) {
    // Skips the two letters in front of the number.
    const int radius = intValueOf(text.substringFromIndex(2));
    return radius > 0 && radius <= kMaxCircleRadius ? radius : 0;
}

}  // namespace

Vector velocityToward(Vector from, Vector target, float speed) {
    const Vector way = target - from;
    return vectLengthsq(way) != 0 ? vectNormalize(way) * speed : vectZero;
}

bool hasPassedTarget(Vector position, Vector velocity, Vector target) {
    const Vector ahead = target - position;
    // Compares directions axis by axis. At x 12, moving right toward 10, the way ahead is -2 while
    // the velocity is positive, so the target is passed.
    return (velocity.x >= 0) != (ahead.x >= 0) || (velocity.y >= 0) != (ahead.y >= 0);
}

int Mover::capacityForPath(const NSString* text) {
    return isCircle(*text) ? circleRadius(*text) / 2 + 1 : kListCapacity;
}

Mover* Mover::initWithPathCapacityMoveSpeedRotateSpeed(int capacity, int moveSpeed,
                                                       int degreesPerSecond) {
    NSObject::init();
    m_commonSpeed = static_cast<float>(moveSpeed);
    rotateSpeed = static_cast<float>(degreesPerSecond);
    // A negative count would turn into a huge size in resize.
    setCapacity(std::max(capacity, 0));
    return this;
}

void Mover::setCapacity(int capacity) {
    pathCapacity = capacity;
    path.resize(capacity);
    // Only the added entries get the common speed; those already there keep their own.
    moveSpeeds.resize(capacity, m_commonSpeed);
}

void Mover::addPathPoint(Vector point) {
    if (pathLen == pathCapacity) {
        setCapacity(pathLen + 1);
    }
    path[pathLen++] = point;
}

void Mover::setPathFromStringandStart(NSString* text, Vector origin) {
    // Leaves the mover at the origin if the path turns out to be unusable.
    pos = origin;
    if (isCircle(*text)) {
        addCircle(*text, origin);
    } else {
        addOffsets(*text, origin);
    }
}

void Mover::addCircle(const NSString& text, Vector center) {
    const int radius = circleRadius(text);
    // A radius of 60 gives 30 points, 12 degrees apart. A radius of 1 gives none, and the return
    // below avoids dividing by zero.
    const int points = radius / 2;
    if (points < 1) {
        return;
    }
    const bool clockwise = text.characterAtIndex(1) == U'C';
    const auto step = static_cast<float>((clockwise ? 2 : -2) * kPi / points);
    float turn = 0;
    for (int i = 0; i < points; ++i) {
        addPathPoint(center + Vector{std::cos(turn), std::sin(turn)} * static_cast<float>(radius));
        turn += step;
    }
}

void Mover::addOffsets(const NSString& text, Vector origin) {
    // The origin is itself the first point. From (100, 50), "10,0,10,20" adds (110, 50) and (110,
    // 70). An odd count of numbers leaves just the origin.
    addPathPoint(origin);
    const NSArray* fields = text.componentsSeparatedByString(U",");
    if (fields->count() % 2 != 0) {
        return;
    }
    for (int i = 0; i < fields->count(); i += 2) {
        addPathPoint(origin + Vector{floatValueOf(fields->at<NSString>(i)),
                                     floatValueOf(fields->at<NSString>(i + 1))});
    }
}

void Mover::start() {
    if (pathLen > 0) {
        pos = path[0];
        // The remainder makes a path of one point its own target, with zero velocity.
        targetPoint = 1 % pathLen;
        calculateOffset();
    }
}

void Mover::jumpToPoint(int index) {
    if (index >= 0 && index < pathLen) {
        // Position and target are now the same, so the next update heads for the point after this
        // one.
        targetPoint = index;
        pos = path[index];
        calculateOffset();
    }
}

void Mover::setMoveSpeed(float speed) {
    m_commonSpeed = speed;
    std::fill(moveSpeeds.begin(), moveSpeeds.end(), speed);
}

void Mover::setMoveSpeedforPoint(float speed, int index) {
    if (index >= 0 && index < pathCapacity) {
        moveSpeeds[index] = speed;
    }
}

void Mover::calculateOffset() {
    if (targetPoint < pathLen) {
        offset = velocityToward(pos, path[targetPoint], moveSpeeds[targetPoint]);
    }
}

bool Mover::approachTarget(float delta) {
    const Vector target = path[targetPoint];
    if (pos == target) {
        return true;
    }
    // A zero speed must stop here: a target to the left or above would count as passed, and the
    // division by the velocity's length would fail.
    if (offset == vectZero) {
        return false;
    }
    pos += offset * (delta + std::exchange(overrun, 0.0f));
    if (!hasPassedTarget(pos, offset, target)) {
        return false;
    }
    // At 95, heading for 100 at 50 per second, an update of 0.2 s reaches 105. The extra 5 units
    // become 0.1 s, which the next move adds to its own time.
    overrun = vectDistance(pos, target) / vectLength(offset);
    pos = target;
    return true;
}

void Mover::update(float delta) {
    if (paused) {
        return;
    }
    if (pathLen > 0 && approachTarget(delta)) {
        // Adding pathLen - 1 steps back by one without going negative: with 5 points, 0 leads to
        // 4.
        targetPoint = (targetPoint + (reverse ? pathLen - 1 : 1)) % pathLen;
        calculateOffset();
    }
    angle += double{delta} * rotateSpeed;
}
