/*
 * Places children one after another, in a row or a column, as they are added. Each box keeps the
 * next free position and reads a child's size once, so a later change of size moves nothing.
 */
#include "ksr/engine/scene/widgets/layout_boxes.h"

#include "ksr/engine/foundation/data/xml_node.h"
#include "ksr/engine/foundation/math/scalar_math.h"

namespace {

void anchorTo(BaseElement* child, int alignment) {
    child->anchor = static_cast<int8_t>(alignment);
    child->parentAnchor = child->anchor;
}

int alignmentOf(const XMLNode* node) {
    return BaseElement::parseAlignmentString(node->stringAttr(U"align"));
}

}  // namespace

HBox* HBox::initWithOffsetAlignHeight(float gap, int alignment, float boxHeight) {
    BaseElement::init();
    offset = gap;
    align = alignment;
    height = truncateToInt(boxHeight);
    return this;
}

HBox* HBox::createFromXML(XMLNode* node) {
    return autoreleased(new HBox)->initWithOffsetAlignHeight(
        node->floatAttr(U"offset"), alignmentOf(node), node->floatAttr(U"height"));
}

void HBox::addChildwithID(BaseElement* child, int id) {
    BaseElement::addChildwithID(child, id);
    if (align == TOP || align == VCENTER || align == BOTTOM) {
        // The added `LEFT` makes x count from the box's left edge, on which the running position
        // relies.
        anchorTo(child, align | LEFT);
    }
    child->x = nextPos;
    // With a gap of 10, children 50 and 30 wide get x 0 and 60; the box is 50 wide, then 90, as
    // the gap after the last child is taken off.
    nextPos = offset + nextPos + static_cast<float>(child->width);
    width = truncateToInt(nextPos - offset);
}

VBox* VBox::initWithOffsetAlignWidth(float gap, int alignment, float boxWidth) {
    BaseElement::init();
    offset = gap;
    align = alignment;
    width = truncateToInt(boxWidth);
    return this;
}

VBox* VBox::createFromXML(XMLNode* node) {
    return autoreleased(new VBox)->initWithOffsetAlignWidth(
        node->floatAttr(U"offset"), alignmentOf(node), node->floatAttr(U"width"));
}

void VBox::addChildwithID(BaseElement* child, int id) {
    BaseElement::addChildwithID(child, id);
    if (align == LEFT || align == HCENTER || align == RIGHT) {
        // `TOP` does here for y what `LEFT` does for x in a row.
        anchorTo(child, align | TOP);
    }
    child->y = nextPos;
    nextPos = offset + nextPos + static_cast<float>(child->height);
    height = truncateToInt(nextPos - offset);
}
