/*
 * Keeps a level's candy as one whole piece or as two halves, each a picture paired with a physics
 * point. Stepping moves the points and drawing then puts the pictures on them, so the test for
 * touching halves works on boxes from the last drawing. Once the halves touch, update shrinks the
 * link between their points and returns true when it is gone; join then makes the candy whole.
 * Code that serves both modes loops over pieces instead of asking which mode it is.
 */
#include "ksr/game/play/candies.h"

#include "ksr/engine/foundation/containers/dynamic_array.h"
#include "ksr/engine/foundation/math/scalar_math.h"
#include "ksr/engine/scene/world/game_object.h"
#include "ksr/game/play/physics/bungee.h"
#include "ksr/game/quads/candy_quads.h"
#include "ksr/game/quads/scene_quads.h"
#include "ksr/game/shell/app/ksr_preferences.h"
#include "ksr/game/shell/catalogue/resource_ids.h"

namespace {

constexpr Rectangle kWholeBox{46, 49, 35, 35};
constexpr Rectangle kHalfBox{52, 56, 23, 24};
constexpr float kBubbleFrameDelay = 0.05f;
constexpr float kGlintFrameDelay = 0.07f;
constexpr float kFlashFrameDelay = 0.3f;
constexpr float kFlashFadeSeconds = 0.2f;
constexpr int kJoiningPasses = 30;
constexpr float kJoiningSpeed = 200;

ConstraintedPoint* newPoint() {
    ConstraintedPoint* point = ConstraintedPoint::alloc()->init();
    point->setWeight(1);
    return point;
}

GameObject* makePicture(CandyQuad quad) {
    GameObject* picture = GameObject_createWithResIDQuad(Candies::selectedSkin(), quad);
    picture->doRestoreCutTransparency();
    picture->scaleX = picture->scaleY = Candies::kScale;
    return picture;
}

GameObject* makePiece(CandyQuad quad, Rectangle box) {
    GameObject* picture = makePicture(quad);
    picture->bb = box;
    // The body, highlight and blink set kScale on themselves. Were the piece's scale passed down
    // too, they would show at 0.71 * 0.71, about 0.5.
    picture->passTransformationsToChilds = false;
    return picture;
}

template <class Element>
Element* addCentered(BaseElement* parent, Element* child) {
    child->anchor = child->parentAnchor = CENTER;
    parent->addChild(child);
    return child;
}

Animation* makeBlink() {
    Animation* blink = Animation_createWithResID(IMAGE_CANDY_FX);
    blink->addAnimationWithIDDelayLoopFirstLast(CANDY_BLINK_GLINT, kGlintFrameDelay,
                                                TIMELINE_NO_LOOP, CANDY_EFFECT_QUAD_GLINT_FIRST,
                                                CANDY_EFFECT_QUAD_GLINT_LAST);
    blink->addAnimationWithIDDelayLoopCountSequence(
        CANDY_BLINK_STAR, kFlashFrameDelay, TIMELINE_NO_LOOP,
        {CANDY_EFFECT_QUAD_STAR_FLASH, CANDY_EFFECT_QUAD_STAR_FLASH});
    Timeline* flash = blink->getTimeline(CANDY_BLINK_STAR);
    flash->addKeyFrame(colorKey(solidOpaqueRGBA, 0));
    flash->addKeyFrame(colorKey(transparentRGBA, kFlashFadeSeconds));
    // Hidden, so that the candy does not draw it along with its other children: Candies::draw
    // draws it separately with its own blending.
    blink->visible = false;
    blink->scaleX = blink->scaleY = Candies::kScale;
    return blink;
}

Animation* makeBubbleAnimation() {
    Animation* bubble = Animation_createWithResID(IMAGE_BUBBLE_FLIGHT);
    bubble->playTimeline(bubble->addAnimationDelayLoopFirstLast(kBubbleFrameDelay, TIMELINE_REPLAY,
                                                                0, BUBBLE_FLIGHT_QUAD_LAST));
    bubble->visible = false;
    return bubble;
}

void step(GameObject* picture, ConstraintedPoint* point, float delta, float physicsSpeed) {
    picture->update(delta);
    point->update(delta * physicsSpeed, 1);
}

}  // namespace

int Candies::selectedSkin() {
    return CANDIES[KSRPreferences::getSelectedCandy()];
}

void Candies::create() {
    star = newPoint();
    starL = newPoint();
    starR = newPoint();
    candy = retained(makePiece(CANDY_QUAD_BASE, kWholeBox));
    candyMain = addCentered(candy, makePicture(CANDY_QUAD_BODY));
    candyTop = addCentered(candy, makePicture(CANDY_QUAD_HIGHLIGHT));
    candyBlink = addCentered(candy, makeBlink());
    candyBubbleAnimation = addCentered(candy, makeBubbleAnimation());
}

void Candies::createHalf(bool left, Vector position) {
    GameObject* half = makePiece(left ? CANDY_QUAD_LEFT_HALF : CANDY_QUAD_RIGHT_HALF, kHalfBox);
    assignRetained(left ? candyL : candyR, half);
    (left ? candyBubbleAnimationL : candyBubbleAnimationR) =
        addCentered(half, makeBubbleAnimation());
    (left ? starL : starR)->pos = position;
}

// The mode must be set and, for halves, both of them made by now, as each piece is dereferenced.
void Candies::start() {
    noCandy = !isWhole();
    for (const CandyPiece& inPlay : pieces()) {
        inPlay.picture->setPosition(inPlay.point->pos);
    }
}

void Candies::release() {
    // The loops clear copies of the pointers. The assignment at the end is what nulls the members,
    // the children's pointers included, and sets the mode back to whole.
    for (GameObject* picture : {candy, candyL, candyR}) {
        releaseAndClear(picture);
    }
    for (ConstraintedPoint* point : {star, starL, starR}) {
        releaseAndClear(point);
    }
    *this = {};
}

// The bubble, gone and rotateDelta fields refer to this object's members, so writing to a piece
// changes the candy itself.
CandyPiece Candies::piece(bool left) {
    if (isWhole()) {
        return {candy,   candyMain,        star, candyBubbleAnimation, candyBubble,
                noCandy, candyRotateDelta, false};
    }
    if (left) {
        return {
            candyL, candyL, starL, candyBubbleAnimationL, candyBubbleL, noCandyL, candyRotateDeltaL,
            true};
    }
    return {candyR, candyR, starR, candyBubbleAnimationR, candyBubbleR, noCandyR, candyRotateDeltaR,
            false};
}

CandyPieces Candies::pieces() {
    // CandyPiece holds references and so cannot be left empty: for a whole candy both items
    // describe the same piece, and the count of 1 keeps loops from handling it twice.
    return {{piece(true), piece(false)}, isWhole() ? 1 : 2};
}

bool Candies::hasLostAHalf() const {
    // join marks both halves as gone, so without the mode test a joined candy would count as
    // having lost one.
    return !isWhole() && (noCandyL || noCandyR);
}

bool Candies::update(float delta, float physicsSpeed) {
    if (!noCandy) {
        step(candy, star, delta, physicsSpeed);
    }
    if (isWhole()) {
        return false;
    }
    step(candyL, starL, delta, physicsSpeed);
    step(candyR, starR, delta, physicsSpeed);
    if (twoParts == CANDY_HALVES_JOINING) {
        // A half that broke on the way does not come back as part of the whole.
        return pullHalvesTogether(delta) && !hasLostAHalf();
    }
    linkHalvesThatTouch();
    return false;
}

// Works the link in 30 passes, then shortens it for the next step by 200 units a second: halves
// that touch 40 apart take about 0.2 seconds. Each point has its own constraint to the other, so
// both lengths are changed.
bool Candies::pullHalvesTogether(float delta) {
    for (int pass = 0; pass < kJoiningPasses; ++pass) {
        satisfyConstraints(starL);
        satisfyConstraints(starR);
    }
    moveVariableToTarget(&partsDist, 0, kJoiningSpeed, delta);
    starL->changeRestLengthToFor(partsDist, starR);
    starR->changeRestLengthToFor(partsDist, starL);
    return partsDist == 0;
}

void Candies::linkHalvesThatTouch() {
    if (hasLostAHalf() || !objectsIntersect(candyL, candyR)) {
        return;
    }
    twoParts = CANDY_HALVES_JOINING;
    partsDist = vectDistance(starL->pos, starR->pos);
    starL->addConstraintwithRestLengthofType(starR, partsDist, CONSTRAINT_MAX_DISTANCE);
    starR->addConstraintwithRestLengthofType(starL, partsDist, CONSTRAINT_MAX_DISTANCE);
}

void Candies::join() {
    twoParts = CANDY_WHOLE;
    noCandy = false;
    noCandyL = noCandyR = true;
    candyBubble = candyBubbleL != nullptr ? candyBubbleL : candyBubbleR;
    candyBubbleAnimation->visible = candyBubble != nullptr;
    candyRotateDelta = candyRotateDeltaL = candyRotateDeltaR = 0;

    star->pos = starL->pos;
    // A point's motion is the gap between pos and prevPos. If the left half moved by (4, 0) and
    // the right by (0, 2), the whole is set moving by (2, 1).
    star->prevPos =
        star->pos - ((starL->pos - starL->prevPos) + (starR->pos - starR->prevPos)) * 0.5f;
    // While the halves are in play, start and draw leave the whole candy's picture alone, so it
    // has to be brought to the point here.
    candy->setPosition(star->pos);
    calculateTopLeft(candy);
}

void Candies::takeOverRope(Bungee* rope) {
    // With 10 parts, a rope cut at index 7 stays with its half's point, while one cut at index 4
    // moves to star.
    const bool splitAtTheCandy = rope->cutIndex == rope->partCount() - 3;
    if (!splitAtTheCandy && (rope->tail == starL || rope->tail == starR)) {
        rope->replaceTail(star);
    }
}

void Candies::draw() {
    for (const CandyPiece& drawn : pieces()) {
        // A skipped piece is not moved either: its picture stays where it was last put.
        if (drawn.gone || (isWhole() && targetSock != nullptr)) {
            continue;
        }
        drawn.picture->setPosition(drawn.point->pos);
        drawn.picture->draw();
        if (isWhole() && candyBlink->getCurrentTimeline() != nullptr) {
            setGLBlending(BLENDING_ADDITIVE);
            candyBlink->draw();
            setGLBlending(BLENDING_PREMULTIPLIED);
        }
    }
}
