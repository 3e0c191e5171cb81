// Where an element lies, and the transform, colour and blending that it is drawn with.
#include <GLES/gl.h>

#include <algorithm>

#include "ksr/engine/foundation/containers/dynamic_array.h"
#include "ksr/engine/foundation/math/scalar_math.h"
#include "ksr/engine/foundation/strings/ns_string.h"
#include "ksr/engine/graphics/shapes.h"
#include "ksr/engine/scene/base_element.h"

namespace {

/// One direction's alignment flags, in the order in which they take precedence.
struct AxisFlags {
    int start;
    int middle;
    int end;

    constexpr int any() const { return start | middle | end; }
};

// The order within each set matters: if an anchor holds both LEFT and RIGHT, LEFT wins.
constexpr AxisFlags kHorizontal{LEFT, HCENTER, RIGHT};
constexpr AxisFlags kVertical{TOP, VCENTER, BOTTOM};

/// Rounds down, also for a negative size.
float halfOf(int size) {
    // 5 gives 2 and -5 gives -3, where an integer division by 2 would give -2.
    return static_cast<float>(size >> 1);
}

/// How far into a box of that size the anchor lies.
float anchorOffset(int anchor, AxisFlags axis, int size) {
    if ((anchor & axis.start) != 0) {
        return 0;
    }
    if ((anchor & axis.middle) != 0) {
        return halfOf(size);
    }
    // An anchor without a flag for this direction acts like the start flag.
    return (anchor & axis.end) != 0 ? static_cast<float>(size) : 0;
}

void placeInParent(BaseElement& element) {
    // Stands in for a missing parent: a box of no size at the origin, so the parent's share of the
    // sum is 0.
    static const BaseElement kNoParent{};
    const BaseElement& parent = element.parent != nullptr ? *element.parent : kNoParent;
    const int anchor = element.parentAnchor;
    if ((anchor & kHorizontal.any()) != 0) {
        element.drawX = parent.drawX + element.x + anchorOffset(anchor, kHorizontal, parent.width);
    }
    if ((anchor & kVertical.any()) != 0) {
        element.drawY = parent.drawY + element.y + anchorOffset(anchor, kVertical, parent.height);
    }
}

bool isScaled(const BaseElement& element) {
    return element.scaleX != 1 || element.scaleY != 1;
}

bool isRotated(const BaseElement& element) {
    return element.rotation != 0;
}

bool isTranslated(const BaseElement& element) {
    return element.translateX != 0 || element.translateY != 0;
}

bool isTransformed(const BaseElement& element) {
    return isScaled(element) || isRotated(element) || isTranslated(element);
}

// OpenGL applies the last call to the vertices first: the pivot moves to the origin, then come
// scaling, rotation and the move back. Scaling therefore follows the element's own axes. With
// drawX 100, width 40 and rotationCenterX 0, the pivot lies at x = 120.
void rotateAndScale(const BaseElement& element) {
    const float centerX = element.rotationCenterX + element.drawX + halfOf(element.width);
    const float centerY = element.rotationCenterY + element.drawY + halfOf(element.height);
    glTranslatef(centerX, centerY, 0);
    if (isRotated(element)) {
        glRotatef(element.rotation, 0, 0, 1);
    }
    if (isScaled(element)) {
        glScalef(element.scaleX, element.scaleY, 1);
    }
    glTranslatef(-centerX, -centerY, 0);
}

int parseAxis(StringRef text, AxisFlags axis, StringRef start, StringRef middle, StringRef end) {
    const auto contains = [text](StringRef word) { return text.find(word) != StringRef::npos; };
    if (contains(start)) {
        return axis.start;
    }
    // CENTER alone centres both directions. It must match the whole text, because VCENTER contains
    // the word too and would otherwise also centre horizontally.
    if (contains(middle) || text.compare(U"CENTER") == 0) {
        return axis.middle;
    }
    return contains(end) ? axis.end : 0;
}

}  // namespace

// Reads the parent's drawX and drawY as they stand, so the parent must be placed first; drawing
// does this from the top down. With a parent at 100 of width 50, HCENTER as parent anchor and x
// 10, the point is 135. A RIGHT anchor and width 20 then give drawX 115.
void calculateTopLeft(BaseElement* element) {
    // NO_ANCHOR is -1, which has all bits set and would pass every flag test, so it is ruled out
    // first.
    if (element->parentAnchor == NO_ANCHOR) {
        element->drawX = element->x;
        element->drawY = element->y;
    } else {
        placeInParent(*element);
    }
    element->drawX -= anchorOffset(element->anchor, kHorizontal, element->width);
    element->drawY -= anchorOffset(element->anchor, kVertical, element->height);
}

void BaseElement::preDraw() {
    // The pivot below and the children's positions depend on this result.
    calculateTopLeft(this);
    // restoreTransformations repeats this test to decide whether to pop, so scale, rotation and
    // translation must not change between the two calls, or the matrix stack loses its balance.
    if (isTransformed(*this)) {
        glPushMatrix();
    }
    if (isScaled(*this) || isRotated(*this)) {
        rotateAndScale(*this);
    }
    if (isTranslated(*this)) {
        // Issued after the rotation and scaling, so it is subject to both: translateX 10 under
        // scaleX 2 moves the picture by 20.
        glTranslatef(translateX, translateY, 0);
    }
    if (color != solidOpaqueRGBA) {
        setGLColor(color);
    }
    setGLBlending(blendingMode);
}

void restoreTransformations(const BaseElement* element) {
    if (isTransformed(*element)) {
        glPopMatrix();
    }
}

void restoreColor(const BaseElement* element) {
    if (element->color != solidOpaqueRGBA) {
        setGLColor(solidOpaqueRGBA);
    }
}

void setGLBlending(int mode) {
    if (mode == BLENDING_ALPHA) {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else if (mode == BLENDING_PREMULTIPLIED) {
        // Premultiplied colours already contain their alpha, so the source is not multiplied by it
        // again.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else if (mode == BLENDING_ADDITIVE) {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    }
}

// Starts from the element's own box, so the size does not shrink apart from rounding, and x and y
// stay put. Only direct children count, by their unscaled and unrotated boxes. An element at 50 of
// width 0 with a child spanning 60 to 120 becomes 70 wide.
void BaseElement::setSizeToChildsBounds() {
    calculateTopLeft(this);
    float left = drawX;
    float top = drawY;
    float right = drawX + width;
    float bottom = drawY + height;
    for (BaseElement* child : childs->each<BaseElement>()) {
        // Children may not have been drawn yet, so their corners are worked out here, after the
        // parent's own.
        calculateTopLeft(child);
        left = std::min(left, child->drawX);
        top = std::min(top, child->drawY);
        right = std::max(right, child->drawX + child->width);
        bottom = std::max(bottom, child->drawY + child->height);
    }
    width = truncateToInt(right - left);
    height = truncateToInt(bottom - top);
}

int BaseElement::parseAlignmentString(NSString* text) {
    return parseAxis(text, kHorizontal, U"LEFT", U"HCENTER", U"RIGHT") |
           parseAxis(text, kVertical, U"TOP", U"VCENTER", U"BOTTOM");
}
