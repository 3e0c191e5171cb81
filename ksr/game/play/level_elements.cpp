/*
 * Turns one XML element of a level into a ready object. The makers share a pattern: create from a
 * resource or a size, place with positionOf, copy attributes and, for objects that may travel, let
 * parseMover read the path. Values derived from position or rotation are brought up to date last.
 * makeGrab follows the order that Grab asks for, and ties a fixed hook through tieRope to a candy
 * that is already placed.
 */
#include "ksr/game/play/level_elements.h"

#include "ksr/engine/foundation/math/random.h"
#include "ksr/game/play/candies.h"
#include "ksr/game/play/level_file.h"
#include "ksr/game/play/objects/bouncer.h"
#include "ksr/game/play/objects/bubble.h"
#include "ksr/game/play/objects/grab.h"
#include "ksr/game/play/objects/pump.h"
#include "ksr/game/play/objects/sock.h"
#include "ksr/game/play/objects/spikes.h"
#include "ksr/game/play/objects/star.h"
#include "ksr/game/quads/level_object_quads.h"
#include "ksr/game/shell/catalogue/resource_ids.h"

namespace {

constexpr Rectangle kBubbleBox{0, 0, 57, 57};
constexpr Rectangle kPumpBox{94, 95, 57, 57};
constexpr float kPumpFrameDelay = 0.05f;
constexpr float kSockScale = 0.7f;
/// In a file, angle 0 of a pump or a sock points right. Their pictures point up.
constexpr float kQuarterTurn = 90;

// A missing attribute and the text "false" both mean kFixed. Other text is read as a number, so
// "2" gives group 2.
int rotationGroupOf(const XMLNode* element) {
    const NSString* toggled = element->stringAttr(U"toggled");
    return toggled == nullptr || stringsEqual(toggled, U"false") ? Spikes::kFixed
                                                                 : toggled->intValue();
}

void electrify(Spikes* barrier, const XMLNode* element) {
    barrier->electro = true;
    barrier->initialDelay = element->floatAttr(U"initialDelay");
    barrier->onTime = element->floatAttr(U"onTime");
    barrier->offTime = element->floatAttr(U"offTime");
    // initialDelay is added to electroTimer, not stored in it, so it extends whatever value the
    // timer holds once this call has returned.
    barrier->turnElectroOff();
    barrier->electroTimer += barrier->initialDelay;
    barrier->updateRotation();
}

}  // namespace

Star* makeStar(XMLNode* element) {
    Star* star = Star_createWithResID(IMAGE_STAR_IDLE);
    star->setPosition(positionOf(element));
    star->timeout = element->floatAttr(U"timeout");
    star->createAnimations();
    star->parseMover(element);
    // A step of no time, run last so that it sees the timeout, the animations and the mover.
    star->update(0);
    return star;
}

Bubble* makeBubble(XMLNode* element) {
    Bubble* bubble = Bubble_createWithResIDQuad(
        IMAGE_BUBBLE_ATTACHED, randomInRange(BUBBLE_QUAD_STAIN_FIRST, BUBBLE_QUAD_STAIN_LAST));
    bubble->doRestoreCutTransparency();
    bubble->bb = kBubbleBox;
    bubble->setPosition(positionOf(element));

    Image* overlay = Image_createWithResIDQuad(IMAGE_BUBBLE_ATTACHED, BUBBLE_QUAD_OVERLAY);
    overlay->doRestoreCutTransparency();
    overlay->anchor = overlay->parentAnchor = CENTER;
    // The fixed id lets other code find this child again when the bubble changes its look.
    bubble->addChildwithID(overlay, kBubbleOverlayChild);
    return bubble;
}

Pump* makePump(XMLNode* element) {
    Pump* pump = Pump_createWithResID(IMAGE_PUMP);
    pump->doRestoreCutTransparency();
    // The sequence ends with the rest quad, so a blow, which plays once, finishes on the resting
    // picture.
    pump->addAnimationWithIDDelayLoopCountSequence(
        kPumpBlowAnimation, kPumpFrameDelay, TIMELINE_NO_LOOP,
        {PUMP_QUAD_BLOW_1, PUMP_QUAD_BLOW_2, PUMP_QUAD_BLOW_3, PUMP_QUAD_REST});
    pump->bb = kPumpBox;
    pump->setPosition(positionOf(element));
    // An angle of 90 in the file becomes 180, which turns the upward picture to point down.
    pump->rotation = element->floatAttr(U"angle") + kQuarterTurn;
    pump->updateRotation();
    return pump;
}

Sock* makeSock(XMLNode* element) {
    Sock* sock = Sock_createWithResID(IMAGE_HAT);
    sock->createAnimations();
    sock->scaleX = sock->scaleY = kSockScale;
    sock->doRestoreCutTransparency();
    sock->setPosition(positionOf(element));
    sock->group = element->intAttr(U"group");
    sock->anchor = HCENTER | TOP;
    // Subtracting half the height takes the centre from the picture's middle to its top edge, and
    // kSockDrawLift brings it down again to the sock's position. For a height of 100 the shift is
    // 25 - 50 = -25.
    sock->rotationCenterY += kSockDrawLift - static_cast<float>(sock->height) / 2;
    // Only group 0 has its own picture; the other groups share one.
    sock->setDrawQuad(sock->group == 0 ? SOCK_QUAD_FIRST_GROUP : SOCK_QUAD_OTHER_GROUPS);
    sock->state = SOCK_READY;
    sock->parseMover(element);
    // Added to what parseMover leaves in rotation, so it has to follow that call. The mover holds
    // an angle of its own and needs the same turn, or the two would differ by 90 degrees.
    sock->rotation += kQuarterTurn;
    if (sock->mover != nullptr) {
        sock->mover->angle += kQuarterTurn;
    }
    sock->updateRotation();
    return sock;
}

Spikes* makeSpikes(XMLNode* element, SpikesDelegate* delegate) {
    const Vector position = positionOf(element);
    Spikes* spikes = autoreleased(new Spikes)
                         ->initWithPosXYWidthAndAngleToggled(
                             position.x, position.y, element->intAttr(U"size"),
                             element->intAttr(U"angle"), rotationGroupOf(element));
    if (spikes == nullptr) {
        return nullptr;
    }
    spikes->parseMover(element);
    // Only spikes with a nonzero toggled value are given the delegate.
    if (spikes->getToggled() != 0) {
        spikes->delegate = delegate;
    }
    if (isNamed(element, U"electro")) {
        electrify(spikes, element);
    }
    return spikes;
}

Bouncer* makeBouncer(XMLNode* element) {
    const Vector position = positionOf(element);
    Bouncer* bouncer =
        autoreleased(new Bouncer)
            ->initWithPosXYWidthAndAngle(position.x, position.y, element->intAttr(U"size"),
                                         element->intAttr(U"angle"));
    // The initialiser gives null for an unknown size, so the path is read only after this test.
    if (bouncer != nullptr) {
        bouncer->parseMover(element);
    }
    return bouncer;
}

Grab* makeGrab(XMLNode* element, Candies& candies) {
    Grab* grab = autoreleased(new Grab)->init();
    // The position comes first because the spider, the rope, the circle and the track all start
    // from it. wheel is set before setRadius, which makes the wheel's pictures only if it is true.
    grab->setPosition(positionOf(element));
    grab->wheel = element->boolAttr(U"wheel");
    grab->setSpider(element->boolAttr(U"spider"));
    const float radius = element->floatAttr(U"radius");
    // No radius means that the hook starts with a rope. The part "L" picks the left piece; other
    // values pick the right one.
    if (radius == Grab::kNoRadius) {
        const bool left = stringsEqual(element->stringAttr(U"part"), U"L");
        tieRope(grab, candies.piece(left).point, static_cast<float>(element->intAttr(U"length")));
    }
    grab->setRadius(radius);
    grab->setMoveLengthVerticalOffset(element->floatAttr(U"moveLength"),
                                      element->boolAttr(U"moveVertical"),
                                      element->floatAttr(U"moveOffset"));
    return grab;
}

void tieRope(Grab* grab, ConstraintedPoint* tail, float length) {
    Bungee* rope = Bungee::allocAndAutorelease()->initWithHeadAtXYTailAtTXTYandLength(
        nullptr, grab->x, grab->y, tail, tail->pos.x, tail->pos.y, length);
    // No head was passed in, so the rope's own head is fixed to the hook here; the tail stays the
    // caller's point.
    rope->head->pinAt(grab->position());
    grab->setRope(rope);
}
