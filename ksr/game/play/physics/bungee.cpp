// How a rope is made, lengthened, shortened, stepped and cut.
#include "ksr/game/play/physics/bungee.h"

#include <algorithm>

#include "ksr/engine/foundation/math/scalar_math.h"

namespace {

constexpr int kPieceLength = 30;
/// What a strengthened rope lets a piece stretch to.
constexpr int kMaxPieceLength = 33;
/// Far beyond any map; it keeps a damaged level from asking for millions of points.
constexpr float kMaxRopeLength = 6000;
constexpr int kRelaxationPasses = 30;
constexpr float kCutDuration = 2;

constexpr float kPartWeight = 0.02f;
constexpr float kTailWeight = 1;
constexpr float kStrengthenedWeight = 0.5f;
/// So light that the loose end does not hold the candy back.
constexpr float kCutWeight = 0.00001f;

ConstraintedPoint* newPoint() {
    return autoreleased(ConstraintedPoint::alloc())->init();
}

}  // namespace

Bungee* Bungee::initWithHeadAtXYTailAtTXTYandLength(ConstraintedPoint* givenHead, float headX,
                                                    float headY, ConstraintedPoint* givenTail,
                                                    float tailX, float tailY, float length) {
    ConstraintSystem::init();
    relaxationTimes = kRelaxationPasses;
    head = givenHead != nullptr ? givenHead : newPoint();
    head->setWeight(kPartWeight);
    head->pos = {headX, headY};
    tail = givenTail != nullptr ? givenTail : newPoint();
    tail->setWeight(kTailWeight);
    tail->pos = {tailX, tailY};
    addPart(head);
    addPart(tail);
    // This first link of 30 is why the rope rests at `length` + 30, and it gives
    // `rollplacingWithOffset` a tail link to work on.
    tail->addConstraintwithRestLengthofType(head, kPieceLength, CONSTRAINT_DISTANCE);

    length = std::clamp(length, 0.0f, kMaxRopeLength);
    // A length of 100 adds four points and so makes five links; 100 / 30 + 2 also truncates to 5,
    // so the new points divide the straight line from head to tail evenly.
    const auto gaps = static_cast<float>(truncateToInt(double{length} / kPieceLength + 2));
    rollplacingWithOffset(length, (tail->pos - head->pos) * (1 / gaps));
    return this;
}

void Bungee::dealloc() {
    if (parts != nullptr) {
        for (const ConstraintedPoint* point : parts->each<ConstraintedPoint>()) {
            if (point != tail) {
                unlinkCandyFrom(point);
            }
        }
    }
    releaseAndClear(m_formerTail);
    ConstraintSystem::dealloc();
}

void Bungee::unlinkCandyFrom(const ConstraintedPoint* point) {
    for (ConstraintedPoint* candy : {tail, m_formerTail}) {
        // One candy can hold two links to the same point, such as its distance link and the limit
        // that `strengthen` adds, so one removal may not be enough.
        while (candy != nullptr && candy->hasConstraintTo(point)) {
            candy->removeConstraint(point);
        }
    }
}

void Bungee::replaceTail(ConstraintedPoint* newTail) {
    // A rope split at its last piece no longer holds the tail, and then the new candy stays free
    // too.
    if (tail->hasConstraintTo(lastInnerPart())) {
        newTail->addConstraintwithRestLengthofType(
            lastInnerPart(), static_cast<float>(tailLinkLength()), CONSTRAINT_DISTANCE);
    }
    // Retained before `parts` lets it go: the old candy keeps its links to the rope, and `dealloc`
    // has to find them.
    assignRetained(m_formerTail, tail);
    tail = newTail;
    parts->setObjectAt(newTail, partCount() - 1);
    candyRotationOffset = 0;
    candyRotationLatched = false;
}

int Bungee::getLength() const {
    int length = 0;
    for (int i = 1; i < partCount(); ++i) {
        // Three pieces of 30.7 come to 30, 60 and then 90, not 92. The gap in a split rope counts
        // as well.
        length = truncateToInt(static_cast<float>(length) +
                               vectDistance(partAt(i - 1)->pos, partAt(i)->pos));
    }
    return length;
}

int Bungee::tailLinkLength() const {
    return truncateToInt(tail->restLengthFor(lastInnerPart()));
}

/// The new point is linked to the one before it.
ConstraintedPoint* Bungee::insertPart(int index, float weight, Vector place) {
    // `index` must be at least 1. The point after the new one is not linked to it; that is left to
    // the caller.
    ConstraintedPoint* point = newPoint();
    point->setWeight(weight);
    point->pos = place;
    point->addConstraintwithRestLengthofType(partAt(index - 1), kPieceLength, CONSTRAINT_DISTANCE);
    addPartAt(point, index);
    return point;
}

void Bungee::roll(float length) {
    rollplacingWithOffset(length, vectZero);
}

void Bungee::rollplacingWithOffset(float length, Vector offset) {
    // Links along the chain rest at 30, except the tail's, which takes up the remainder. With a
    // tail link of 20, adding 45 puts in one piece; the 15 left over make 35, which becomes a
    // second piece and a tail link of 5.
    int tailLink = tailLinkLength();
    const auto addPiece = [&] {
        ConstraintedPoint* previous = lastInnerPart();
        ConstraintedPoint* added = insertPart(partCount() - 1, kPartWeight, previous->pos + offset);
        tail->changeConstraintFromTowithRestLength(previous, added, static_cast<float>(tailLink));
    };
    for (; length >= kPieceLength; length -= kPieceLength) {
        addPiece();
    }
    if (length <= 0) {
        return;
    }
    tailLink = truncateToInt(static_cast<float>(tailLink) + length);
    if (tailLink > kPieceLength) {
        tailLink -= kPieceLength;
        addPiece();
    } else {
        tail->changeRestLengthToFor(static_cast<float>(tailLink), lastInnerPart());
    }
}

void Bungee::removeLastInnerPart(int tailLink) {
    const int index = partCount() - 2;
    const ConstraintedPoint* removed = partAt(index);
    tail->changeConstraintFromTowithRestLength(removed, partAt(index - 1),
                                               static_cast<float>(tailLink));
    unlinkCandyFrom(removed);
    parts->removeObjectAtIndex(index);
    // A cut that has yet to split the rope must still name one of its pieces.
    if (cutFlash) {
        cutIndex = std::min(cutIndex, index - 1);
    }
}

float Bungee::rollBack(float length) {
    int tailLink = tailLinkLength();
    while (length > 0) {
        // With a tail link of 10, taking 4 leaves 6. Taking 15 gives -5, so the last inner point
        // goes and the link becomes -5 + 31 = 26.
        const int shortened = truncateToInt(static_cast<float>(tailLink) - length);
        if (length < kPieceLength && shortened > 0) {
            tail->changeRestLengthToFor(static_cast<float>(shortened), lastInnerPart());
            length = 0;
        } else if (lastInnerPart() == head) {
            // Only the link from head to tail is left, so the rest is handed back.
            break;
        } else if (length < kPieceLength) {
            removeLastInnerPart(shortened + kPieceLength + 1);
            length = 0;
        } else {
            removeLastInnerPart(tailLink);
            length -= kPieceLength;
        }
    }
    // Fewer pieces mean a lower limit for the tail: from 4 to 3 it falls from 132 to 99. Inner
    // points keep their index and so their limits.
    for (Constraint* link : tail->constraints->each<Constraint>()) {
        if (link->type == CONSTRAINT_MAX_DISTANCE) {
            link->restLength = static_cast<float>((partCount() - 1) * kMaxPieceLength);
        }
    }
    return length;
}

void Bungee::strengthen() {
    if (!head->isPinned()) {
        return;
    }
    // Every second point gets a limit measured from the head: point 4 may be 132 away, against 120
    // at rest.
    for (int i = 0; i < partCount(); i += 2) {
        ConstraintedPoint* point = partAt(i);
        if (point != tail) {
            point->setWeight(kStrengthenedWeight);
        }
        if (point != head) {
            point->addConstraintwithRestLengthofType(head, static_cast<float>(i * kMaxPieceLength),
                                                     CONSTRAINT_MAX_DISTANCE);
        }
    }
}

void Bungee::setCut(int index) {
    cutTime = kCutDuration;
    cutIndex = index;
    cutFlash = true;
}

void Bungee::removePart(int index) {
    cutFlash = false;
    ConstraintedPoint* upper = partAt(index);
    if (upper == nullptr) {
        return;
    }
    if (ConstraintedPoint* lower = partAt(index + 1)) {
        lower->removeConstraint(upper);
        // The new point takes over the place and motion of `lower`, so the upper half keeps its
        // last piece while the lower half begins at `lower`.
        insertPart(index + 1, kCutWeight, lower->pos)->prevPos = lower->prevPos;
    } else {
        upper->removeConstraints();
    }
    for (ConstraintedPoint* point : parts->each<ConstraintedPoint>()) {
        if (point != tail) {
            point->setWeight(kCutWeight);
        }
    }
}

void Bungee::update(float delta, float stiffness) {
    if (cutTime > 0) {
        moveVariableToTarget(&cutTime, 0, 1, delta);
        // `removePart` clears `cutFlash`, so the split comes once, even when one long step takes
        // `cutTime` straight to zero.
        if (cutTime < kSplitTime && cutFlash) {
            removePart(cutIndex);
        }
    }
    parts->visitDirectly<ConstraintedPoint>([&](ConstraintedPoint* point) {
        if (point != tail) {
            qcpupdate(point, delta, stiffness);
        }
    });
    // Comes after the points have moved, so that the links pull their new positions back into
    // shape.
    relaxLinks();
}
