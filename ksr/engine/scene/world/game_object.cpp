/*
 * Gives an animated picture a collision box and lets a mover steer it. The box is kept twice, as
 * the plain rectangle and as four corners that rotateWithBB turns. Each update advances the
 * animation first, then copies the mover's position and angle to the object. The collision tests
 * add the box to the drawn position, so they see a move only after that position has been
 * recalculated.
 */
#include "ksr/engine/scene/world/game_object.h"

#include <GLES/gl.h>

#include <cmath>

#include "ksr/engine/foundation/data/xml_node.h"
#include "ksr/engine/foundation/math/intersection.h"
#include "ksr/engine/foundation/math/scalar_math.h"
#include "ksr/engine/graphics/shapes.h"

namespace {

using Corners = std::array<Vector, 4>;

// The order must match the Corner enum, which indexes the result.
Corners cornersOf(Rectangle box) {
    const float right = box.x + box.w;
    const float bottom = box.y + box.h;
    return {{{box.x, box.y}, {right, box.y}, {box.x, bottom}, {right, bottom}}};
}

/// The rotated box where the object was last drawn, clockwise from its top-left corner.
Corners outlineOf(const GameObject& object) {
    const Vector origin{object.drawX, object.drawY};
    const Corners& rbb = object.rbb;
    // The bottom corners swap places here, since joining the corners in their stored order would
    // make a crossed outline.
    return {rbb[GameObject::TOP_LEFT] + origin, rbb[GameObject::TOP_RIGHT] + origin,
            rbb[GameObject::BOTTOM_RIGHT] + origin, rbb[GameObject::BOTTOM_LEFT] + origin};
}

Rectangle wholeBoxOf(const BaseElement& element) {
    return {0, 0, static_cast<float>(element.width), static_cast<float>(element.height)};
}

/// "x,y,w,h". A missing number is 0.
Rectangle parseBox(const NSString& text) {
    const NSArray* fields = text.componentsSeparatedByString(U",");
    const auto field = [fields](int index) {
        return static_cast<float>(intValueOf(fields->at<NSString>(index)));
    };
    return {field(0), field(1), field(2), field(3)};
}

}  // namespace

GameObject* GameObject::initWithTexture(Texture2D* newTexture) {
    Image::initWithTexture(newTexture);
    // Needs the width and height, so it has to follow the image's own initialisation.
    setBB(wholeBoxOf(*this));
    anchor = CENTER;
    return this;
}

GameObject* GameObject::initWithTextureIDxOffyOffXML(int textureID, int xOffset, int yOffset,
                                                     XMLNode* element) {
    Image::initWithTexture(textureWithResID(textureID));
    // The sum is made in 64 bits because two large ints could overflow.
    x = static_cast<float>(int64_t{element->intAttr(U"x")} + xOffset);
    y = static_cast<float>(int64_t{element->intAttr(U"y")} + yOffset);
    resId = textureID;
    const NSString* box = element->stringAttr(U"bb");
    setBB(box != nullptr ? parseBox(*box) : wholeBoxOf(*this));
    // Comes after x and y are set, as the path is laid out from the object's position.
    parseMover(element);
    return this;
}

void GameObject::dealloc() {
    releaseAndClear(mover);
    Animation::dealloc();
}

Mover* GameObject::allocMover() const {
    return autoreleased(new Mover);
}

void GameObject::parseMover(XMLNode* element) {
    // Read before the check for a path, so an object without one can still stand at an angle.
    rotation = element->floatAttr(U"angle");
    NSString* path = element->stringAttr(U"path");
    if (path == nullptr) {
        return;
    }
    setMover(allocMover()->initWithPathCapacityMoveSpeedRotateSpeed(
        Mover::capacityForPath(path), truncateToInt(element->floatAttr(U"moveSpeed")),
        truncateToInt(element->floatAttr(U"rotateSpeed"))));
    // Each update copies the mover's angle back to the object, so without this the starting angle
    // would be lost.
    mover->angle = rotation;
    mover->setPathFromStringandStart(path, position());
    mover->start();
}

void GameObject::setMover(Mover* newMover) {
    assignRetained(mover, newMover);
}

void GameObject::update(float delta) {
    // Holds a reference for the whole call, since something run by the animation's update may
    // release the object while its members are still needed below.
    const KeepAlive keep(this);
    Animation::update(delta);
    // Gives the collision tests a drawn position even if the object is updated before its first
    // draw.
    if (!topLeftCalculated) {
        calculateTopLeft(this);
        topLeftCalculated = true;
    }
    if (mover == nullptr) {
        return;
    }
    mover->update(delta);
    // Overwrites any position set from outside, so an object with a mover has to be moved through
    // the mover.
    setPosition(mover->pos);
    rotation = static_cast<float>(mover->angle);
    if (rotatedBB) {
        rotateWithBB(rotation);
    }
}

// The corners go back to the unrotated box. After a change of box, a turned object needs another
// rotateWithBB.
void GameObject::setBB(Rectangle box) {
    bb = box;
    rbb = cornersOf(box);
}

void GameObject::setBBFromFirstQuad() {
    // The quad's offset gives the box its place within the picture, and the quad's rectangle gives
    // only the size.
    const Vector offset = quadOffsetOf(texture, 0);
    const Rectangle rect = quadRectOf(texture, 0);
    setBB({std::round(offset.x), std::round(offset.y), rect.w, rect.h});
}

void GameObject::rotateWithBB(float degrees) {
    rotatedBB = true;
    rotation = degrees;
    const Vector center{width * 0.5f + rotationCenterX, height * 0.5f + rotationCenterY};
    // Starts from the plain box each time, so turns don't add up: 30 and then 40 degrees leave the
    // box at 40, not 70.
    rbb = cornersOf(bb);
    for (Vector& corner : rbb) {
        corner = vectRotateAround(corner, degrees * kRadiansPerDegree, center.x, center.y);
    }
}

void GameObject::draw() {
    Animation::draw();
    if (drawBBEnabled) {
        drawBB();
    }
}

void GameObject::drawBB() {
    glDisable(GL_TEXTURE_2D);
    if (rotatedBB) {
        const Corners outline = outlineOf(*this);
        drawPolygon(outline.data(), outline.size(), redRGBA);
    } else {
        const Rectangle box = placedBB();
        drawRect(box.x, box.y, box.w, box.h, redRGBA);
    }
    glEnable(GL_TEXTURE_2D);
    setGLColor(solidOpaqueRGBA);
}

// Compares the plain boxes and ignores any rotation, unlike objectsIntersectRotated, which uses
// the turned corners.
bool objectsIntersect(const GameObject* a, const GameObject* b) {
    const Rectangle box = a->placedBB();
    return rectInObject(box.x, box.y, box.x + box.w, box.y + box.h, b);
}

bool objectsIntersectRotated(const GameObject* a, const GameObject* b) {
    const Corners p = outlineOf(*a);
    const Corners q = outlineOf(*b);
    return obbInOBB(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y, q[0].x, q[0].y,
                    q[1].x, q[1].y, q[2].x, q[2].y, q[3].x, q[3].y);
}

bool pointInObject(Vector point, const GameObject* object) {
    return pointInRect(point, object->placedBB());
}

// The corners must come in order, x1 <= x2 and y1 <= y2, as nothing here sorts them.
bool rectInObject(float x1, float y1, float x2, float y2, const GameObject* object) {
    const Rectangle box = object->placedBB();
    return box.x + box.w >= x1 && box.x <= x2 && box.y + box.h >= y1 && box.y <= y2;
}
