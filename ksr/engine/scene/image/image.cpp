/*
 * Draws a texture, or the one of its quads that `quadToDraw` selects, between `preDraw` and
 * `postDraw`. Choosing a quad also fits the element's box to it, until `doRestoreCutTransparency`
 * fixes the box at the uncut picture's size; from then on each quad is shifted by its own offset
 * instead. The choice can come from a direct call, from XML or from an action.
 */
#include "ksr/engine/scene/image/image.h"

#include "ksr/engine/app/application.h"
#include "ksr/engine/foundation/data/xml_node.h"
#include "ksr/engine/foundation/math/scalar_math.h"
#include "ksr/engine/graphics/texture_2d.h"
#include "ksr/engine/resources/resource_mgr.h"

NSString* const ACTION_SET_DRAWQUAD = constantString(U"ACTION_SET_DRAWQUAD");

namespace {

void setBoxSize(BaseElement& element, float width, float height) {
    element.width = truncateToInt(width);
    element.height = truncateToInt(height);
}

}  // namespace

Texture2D* textureWithResID(int resID) {
    return Application::sharedResourceMgr()->getResourceAs<Texture2D>(resID);
}

Image* Image::createFromXML(XMLNode* node) {
    Image* image = Image_createWithResID(node->intAttr(U"src"));
    if (node->hasAttr(U"quadToDraw")) {
        // The box keeps the size of the first quad.
        image->quadToDraw = node->intAttr(U"quadToDraw");
    }
    return image;
}

Image* Image::initWithTexture(Texture2D* newTexture) {
    BaseElement::init();
    texture = retained(newTexture);
    // A null texture takes the second branch, as does one that is not divided into quads.
    if (texture != nullptr && texture->quadsCount > 0) {
        setDrawQuad(0);
    } else {
        setDrawFullImage();
    }
    return this;
}

void Image::dealloc() {
    releaseAndClear(texture);
    BaseElement::dealloc();
}

void Image::setDrawFullImage() {
    quadToDraw = kWholeTexture;
    const Rectangle whole = sourceRectOf(texture, kWholeTexture);
    setBoxSize(*this, whole.w, whole.h);
}

void Image::setDrawQuad(int quad) {
    quadToDraw = quad;
    // With transparency restored the box belongs to the uncut picture, so switching frames must
    // not resize it.
    if (!restoreCutTransparency) {
        const Rectangle rect = sourceRectOf(texture, quad);
        setBoxSize(*this, rect.w, rect.h);
    }
}

void Image::doRestoreCutTransparency() {
    // A texture without a recorded uncut size leaves the flag off, and the box goes on following
    // the quad.
    if (texture != nullptr && texture->preCutWidth != Texture2D::kNoPreCutSize) {
        restoreCutTransparency = true;
        setBoxSize(*this, texture->preCutWidth, texture->preCutHeight);
    }
}

void Image::draw() {
    preDraw();
    drawPicture();
    postDraw();
}

void Image::drawPicture() {
    if (quadToDraw == kWholeTexture) {
        drawImage(texture, drawX, drawY);
    } else {
        drawQuad(quadToDraw);
    }
}

void Image::drawQuad(int quad) {
    // A quad cut 3 units in from the left of its picture is drawn at `drawX + 3`, where it was
    // before cutting.
    const Vector offset = restoreCutTransparency ? quadOffsetOf(texture, quad) : vectZero;
    drawImageQuad(texture, quad, drawX + offset.x, drawY + offset.y);
}

bool Image::handleAction(ActionData action) {
    if (BaseElement::handleAction(action)) {
        return true;
    }
    if (stringsEqual(action.actionName, ACTION_SET_DRAWQUAD)) {
        setDrawQuad(action.param);
        return true;
    }
    return false;
}
