/*
 * Checks that row and column boxes place children one after another, grow along their own
 * direction and can be built from XML attributes. A box does its layout while a child is being
 * added, from the size the child has at that moment. The tests therefore size a child first, add
 * it, and then read its position and anchors and the box's size.
 */
#include "ksr/engine/scene/widgets/layout_boxes.h"

#include <gtest/gtest.h>

#include "ksr/engine/foundation/data/xml_document.h"
#include "ksr/engine/foundation/data/xml_node.h"
#include "ksr/engine/foundation/objects/autorelease_pool.h"

namespace {

class LayoutBoxes : public testing::Test {
protected:
    // Frees the autoreleased boxes, children and documents after each test.
    ~LayoutBoxes() override { NSAutoReleasePool::performAutorelease(); }

    static BaseElement* addSized(BaseElement* box, int width, int height) {
        BaseElement* child = autoreleased((new BaseElement)->init());
        child->width = width;
        child->height = height;
        // A marker: a coordinate that is still 7 afterwards was not touched by the box.
        child->x = 7;
        child->y = 7;
        box->addChild(child);
        return child;
    }

    static XMLNode* parse(const char32_t* text) {
        return XMLDocument::rootOfData(NSS(text)->dataUsingEncoding());
    }
};

// The second child starts at 50 + 10 = 60 and the row ends at 90, while its height stays at 40,
// with the fraction dropped, despite a child 99 high. Removing the first child does not shrink the
// row, so the next one goes to 90 + 10.
TEST_F(LayoutBoxes, ARowGrowsWithItsChildrenAndNeverClosesAGap) {
    HBox* row = autoreleased(new HBox)->initWithOffsetAlignHeight(10, VCENTER, 40.9f);
    BaseElement* first = addSized(row, 50, 5);
    const BaseElement* second = addSized(row, 30, 99);

    EXPECT_EQ(first->x, 0);
    EXPECT_EQ(second->x, 60);
    EXPECT_EQ(second->y, 7);
    EXPECT_EQ(second->anchor, VCENTER | LEFT);
    EXPECT_EQ(second->parentAnchor, VCENTER | LEFT);
    EXPECT_EQ(row->width, 90);
    EXPECT_EQ(row->height, 40);

    row->removeChild(first);
    EXPECT_EQ(addSized(row, 1, 1)->x, 100);
}

// CENTER is not a single horizontal flag, so it leaves the child at LEFT | TOP with no parent
// anchor. The height is 20 + 2.5 + 30 = 52.5, stored as 52.
TEST_F(LayoutBoxes, AColumnAnchorsItsChildrenOnlyByASingleHorizontalFlag) {
    const struct {
        int align, anchor, parentAnchor;
    } cases[] = {{RIGHT, RIGHT | TOP, RIGHT | TOP}, {CENTER, LEFT | TOP, NO_ANCHOR}};
    for (const auto& row : cases) {
        VBox* column = autoreleased(new VBox)->initWithOffsetAlignWidth(2.5f, row.align, 100);
        addSized(column, 5, 20);
        const BaseElement* second = addSized(column, 5, 30);

        EXPECT_EQ(second->y, 22.5f);
        EXPECT_EQ(second->anchor, row.anchor);
        EXPECT_EQ(second->parentAnchor, row.parentAnchor);
        EXPECT_EQ(column->height, 52);
    }
}

TEST_F(LayoutBoxes, AreBuiltFromAttributes) {
    const HBox* row =
        autoreleased(new HBox)->createFromXML(parse(U"<b offset='5' align='BOTTOM' height='40'/>"));
    EXPECT_EQ(row->offset, 5);
    EXPECT_EQ(row->align, BOTTOM);
    EXPECT_EQ(row->height, 40);

    // A missing offset counts as 0.
    const VBox* column = autoreleased(new VBox)->createFromXML(parse(U"<b width='70'/>"));
    EXPECT_EQ(column->offset, 0);
    EXPECT_EQ(column->width, 70);
}

}  // namespace
