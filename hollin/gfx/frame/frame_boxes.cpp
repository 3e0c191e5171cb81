// A frame's boxes: looking them up, hit tests, and outlining them.
#include "hollin/gfx/frame/bounds.h"
#include "hollin/gfx/frame/frame.h"
#include "hollin/platform/mc/graphics.h"
#include "hollin/platform/runtime/screen_buffer.h"

namespace {

// The union of boxes starts from this distance on either side, so boxes are expected to lie within
// it.
constexpr int kBoxBoundsLimit = 9999;
constexpr int kListFlags = HIT_TEST_ATTACK | HIT_TEST_DAMAGE;
// Moves the other frame's list flags down onto the own ones: 0x20 becomes 0x02, the damage list.
constexpr int kOtherFlagsShift = 4;
constexpr Pixel16 kAttackColour = MC_grpGetPixelFromRGB(255, 0, 255);
constexpr Pixel16 kDamageColour = MC_grpGetPixelFromRGB(0, 255, 0);

/// A box on the screen. The right and bottom edges belong to it.
struct Edges {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// A box at 2 with width 10, placed at 100, has its edges at 102 and 112.
Edges placed(TGXRECT box, int x, int y) {
    return {x + box.x, y + box.y, x + box.x + box.w, y + box.y + box.h};
}

// The comparisons include equality, so spans 0 to 10 and 10 to 20 touch. This also lets an area of
// no size, such as a single point, be hit.
bool touch(const Edges& a, const Edges& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// Only the two low list bits matter here, so callers may pass their whole flag set.
bool isChosen(const FrameBoxes& boxes, int index, int lists) {
    return lists & (boxes.isAttack(index) ? HIT_TEST_ATTACK : HIT_TEST_DAMAGE);
}

/// The kind of the first chosen box that touches `area`, with the boxes' origin at (x, y).
HitResult firstHit(const FrameBoxes& boxes, int x, int y, const Edges& area, int lists) {
    // Attack boxes are stored first, so when both kinds touch the area and both are chosen, the
    // attack box is reported.
    for (int i = 0; i < boxes.count(); ++i) {
        if (isChosen(boxes, i, lists) && touch(placed(boxes.all[i], x, y), area)) {
            return boxes.isAttack(i) ? HIT_ATTACK : HIT_DAMAGE;
        }
    }
    return HIT_NONE;
}

// With flags of 0x10 the own side has no list bit and gets both lists, while the other side,
// shifted to 0x01, is tested by its attack boxes alone.
int listsOrBoth(int flags) {
    return (flags & kListFlags) != 0 ? flags & kListFlags : kListFlags;
}

HitResult pairResult(bool ownIsAttack, bool otherIsAttack) {
    if (ownIsAttack) {
        return otherIsAttack ? HIT_ATTACK_ATTACK : HIT_ATTACK_DAMAGE;
    }
    return otherIsAttack ? HIT_DAMAGE_ATTACK : HIT_DAMAGE_DAMAGE;
}

HitResult reported(HitResult result, int flags) {
    // All eight high bits must be set; 0x0100 alone leaves the detailed result as it is.
    const bool yesOrNo = (flags & HIT_TEST_YES_OR_NO) == HIT_TEST_YES_OR_NO;
    return result != HIT_NONE && yesOrNo ? HIT_ANY : result;
}

// Without boxes the result is the inside-out start: position 9999 and width -19998.
TGXRECT unionOf(const FrameBoxes& boxes) {
    Bounds bounds(kBoxBoundsLimit);
    for (const TGXRECT box : boxes.all) {
        bounds.add(box.x, box.y, box.w, box.h);
    }
    return bounds.rect();
}

}  // namespace

const FrameBoxes& CGxPZxFrame::boxes() const {
    // One shared empty set lets the queries below run on frames without boxes and simply find
    // none.
    static const FrameBoxes none;
    return none;
}

int CGxPZxFrame::GetTotalBoundingBoxCount() const {
    return boxes().count();
}

int CGxPZxFrame::GetBoundingBoxCount(int list) const {
    switch (list) {
        case BOX_LIST_ATTACK:
            return boxes().attackCount;
        case BOX_LIST_DAMAGE:
            return boxes().count() - boxes().attackCount;
        default:
            return boxes().count();
    }
}

TGXRECT CGxPZxFrame::GetBoundingBox(int list, int index) const {
    // Must come before the union, so that a frame without boxes yields a zero rectangle and not an
    // inside-out one.
    if (!IsExistBoundingBox()) {
        return {};
    }
    if (list != BOX_LIST_ATTACK && list != BOX_LIST_DAMAGE) {
        return unionOf(boxes());
    }
    if (index < 0 || index >= GetBoundingBoxCount(list)) {
        return {};
    }
    // Damage boxes follow the attack boxes in the same vector: with three attack boxes, damage box
    // 1 is element 4.
    return boxes().all[index + (list == BOX_LIST_DAMAGE ? boxes().attackCount : 0)];
}

int CGxPZxFrame::GetReferencePointCount() const {
    return boxes().kind == BOX_KIND_POINTS ? boxes().count() : 0;
}

uint32_t CGxPZxFrame::GetReferencePoint(int index) const {
    if (index < 0 || index >= GetReferencePointCount()) {
        return 0;
    }
    const TGXRECT point = boxes().all[index];
    // Narrowing to 16 bits first keeps a negative x from spilling its sign into the half that
    // holds y. The point (-2, 5) becomes 0x0005FFFE.
    return uint32_t{static_cast<uint16_t>(point.y)} << 16 | static_cast<uint16_t>(point.x);
}

void CGxPZxFrame::DrawBB(int x, int y, _MC_GrpFrameBuffer* target) const {
    _MC_GrpContext context;
    MC_grpInitContext(&context);
    for (int i = 0; i < boxes().count(); ++i) {
        const TGXRECT box = boxes().all[i];
        context.foreground = boxes().isAttack(i) ? kAttackColour : kDamageColour;
        MC_grpDrawRect(target ? target : GcxGetMainFrameBuffer(), x + box.x, y + box.y, box.w,
                       box.h, &context);
    }
}

HitResult CGxPZxFrame::Intersect(const CGxPZxFrame* frame, int x, int y, int px, int py,
                                 uint16_t flags) {
    if (!frame) {
        return HIT_NONE;
    }
    // The point is passed as an area whose opposite edges coincide. Unlike the test between two
    // frames, flags without a list bit choose no box here, so nothing is hit.
    return reported(firstHit(frame->boxes(), x, y, {px, py, px, py}, flags), flags);
}

HitResult CGxPZxFrame::CollisionDetect(const CGxPZxFrame* frame, int x, int y, const TGXRECT* rect,
                                       uint16_t flags) {
    if (!frame || !rect) {
        return HIT_NONE;
    }
    // The rectangle is already in the same coordinates as (x, y), so it is placed without an
    // offset.
    return reported(firstHit(frame->boxes(), x, y, placed(*rect, 0, 0), flags), flags);
}

HitResult CGxPZxFrame::CollisionDetect(const CGxPZxFrame* frame, int x, int y,
                                       const CGxPZxFrame* other, int otherX, int otherY,
                                       uint16_t flags) {
    if (!frame || !other) {
        return HIT_NONE;
    }
    const FrameBoxes& own = frame->boxes();
    // The own boxes are tried in order, each serving as the area for a search through the other
    // frame's boxes. The first own box that touches something settles the result, even if a later
    // pair would give another kind.
    for (int i = 0; i < own.count(); ++i) {
        if (!isChosen(own, i, listsOrBoth(flags))) {
            continue;
        }
        const HitResult hit = firstHit(other->boxes(), otherX, otherY, placed(own.all[i], x, y),
                                       listsOrBoth(flags >> kOtherFlagsShift));
        if (hit != HIT_NONE) {
            // A hit from the search is either attack or damage, so one comparison is enough to
            // name the other side.
            return reported(pairResult(own.isAttack(i), hit == HIT_ATTACK), flags);
        }
    }
    return HIT_NONE;
}

// Drops the boxes here and leaves the images to the base class, which releases their references.
void CGxPZxFrameBB::ForceDelete() {
    m_boxes = {};
    CGxPZxFrame::ForceDelete();
}
