#include <gmock/gmock.h>

#include "ksr/engine/foundation/data/ns_data.h"
#include "ksr/engine/foundation/data/xml_document.h"
#include "ksr/engine/foundation/strings/ns_string.h"
#include "ksr/engine/graphics/texture_2d.h"
#include "ksr/engine/scene/image/image_multi_drawer.h"
#include "ksr/engine/scene/image/quad_placement.h"
#include "ksr/engine/scene/text/text.h"
#include "tests/support/ksr/scene_stage.h"
#include "tests/support/null_gl.h"

namespace {

constexpr int kSheet = 3;
constexpr int kMissing = 4;

std::pair<int, int> sizeOf(const BaseElement* element) {
    return {element->width, element->height};
}

XMLNode* parse(StringRef xml) {
    return XMLDocument::rootOfData(NSS(xml)->dataUsingEncoding());
}

class ImageTest : public testing::Test, protected support::SceneStage {
protected:
    ImageTest() { setResource(kSheet, sheet); }

    Texture2D* sheet = makeSheet({{{0, 0, 20, 30}, 0, {1, 2}}, {{40, 0, 5, 6}, 0, {10, 20}}});
};

// The box follows the quad as long as the sheet has no uncut size, so the first restore has no
// effect. Once one is set, 50.9 is cut to 50 and choosing another quad leaves the box alone.
TEST_F(ImageTest, BoxFollowsTheQuadUntilTheUncutSizeIsRestored) {
    EXPECT_EQ(sizeOf(Image_create(makeSheet({}))), std::pair(kSheetWidth, kSheetHeight));
    Image* image = Image_createWithResID(kSheet);
    EXPECT_EQ(sizeOf(image), std::pair(20, 30));

    image->doRestoreCutTransparency();
    EXPECT_TRUE(image->handleAction({ACTION_SET_DRAWQUAD, 1, 0}));
    EXPECT_EQ(sizeOf(image), std::pair(5, 6));

    sheet->preCutWidth = 50.9f;
    sheet->preCutHeight = 60;
    image->doRestoreCutTransparency();
    image->setDrawQuad(0);
    EXPECT_EQ(sizeOf(image), std::pair(50, 60));
}

// The sheet has quads 0 and 1, so 2 is out of range, and no resource is registered under kMissing.
TEST_F(ImageTest, MissingQuadPictureOrFontDrawsNothing) {
    support::nullGlCounts() = {};
    Image_createWithResIDQuad(kSheet, 2)->draw();
    Image_createWithResIDQuad(kMissing, 0)->draw();
    Text::createWithFontandString(kMissing, NSS(U"a b"))->draw();
    EXPECT_EQ(support::nullGlCounts().drawCalls, 0);
    EXPECT_EQ(getQuadCenter(kSheet, 2), vectZero);
}

// The relative position is the difference of the two offsets: 10 - 1 and 20 - 2. The centre adds
// half the quad's size, and 10 + 2.5 is rounded up to 13.
TEST_F(ImageTest, QuadsPlaceOtherElements) {
    BaseElement* element = makeElement();
    setElementPositionWithRelativeQuadOffset(element, kSheet, 0, 1);
    EXPECT_EQ((Vector{element->x, element->y}), (Vector{9, 18}));
    setElementPositionWithQuadCenter(element, kSheet, 1);
    EXPECT_EQ((Vector{element->x, element->y}), (Vector{13, 23}));
    EXPECT_EQ(element->anchor, CENTER);
    EXPECT_EQ(element->parentAnchor, NO_ANCHOR);
}

TEST_F(ImageTest, ImagesAndTextsComeFromXml) {
    Image* image = Image_create(nullptr)->createFromXML(parse(U"<i src='3' quadToDraw='1'/>"));
    EXPECT_EQ(image->quadToDraw, 1);
    // Choosing the quad through XML leaves the box at the size of quad 0.
    EXPECT_EQ(sizeOf(image), std::pair(20, 30));

    setResource(5, makeFont());
    setResource(6, NSS(U"aa bb"));
    Text* text = Text::createWithFontandString(5, nullptr)
                     ->createFromXML(parse(U"<t font='5' string='6' align='RIGHT' width='30' "
                                           U"height='9'/>"));
    EXPECT_EQ(sizeOf(text), std::pair(30, 26)) << "the height limit comes after the layout";
    // The two letters of the first line are 20 wide, so aligning them right in 30 starts them at
    // 10.
    EXPECT_EQ(text->drawer->vertices[0].tlX, 10);
    EXPECT_EQ(text->maxHeight, 9);
}

// Index 4 lies beyond the capacity of 4, so the drawer grows to 5 and the quad written at 0 is
// gone. Corners include the quad's offset and size: 100 + 10 + 5 = 115 and 200 + 20 + 6 = 226.
TEST_F(ImageTest, DrawerThatGrowsLosesItsQuadsAndNeverDrawsBeyondThem) {
    auto* drawer = autoreleased(new ImageMultiDrawer);
    drawer->initWithImageandCapacity(Image_create(sheet), 4);
    drawer->mapTextureQuadAtXYatIndex(1, 100, 200, 0);
    drawer->mapTextureQuadAtXYatIndex(1, 100, 200, 4);
    ASSERT_EQ(drawer->totalQuads, 5);
    EXPECT_EQ(drawer->vertices[0].brX, 0);
    EXPECT_EQ((Vector{drawer->vertices[4].brX, drawer->vertices[4].brY}), (Vector{115, 226}));

    support::nullGlCounts() = {};
    drawer->drawNumberOfQuadsStartingFrom(9, 3);
    // Of the nine quads asked for, two remain from index 3 on, each drawn as two triangles with
    // six vertices.
    EXPECT_EQ(support::nullGlCounts().vertices, 2 * 6);
    // A capacity too large to allocate makes the initialiser return null.
    EXPECT_EQ(
        autoreleased(new ImageMultiDrawer)->initWithImageandCapacity(drawer->image, INT32_MAX),
        nullptr);
}

}  // namespace
