// What elements and primitives put on a real OpenGL ES surface.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "desktop/native/surface.h"
#include "ksr/engine/graphics/shapes.h"
#include "ksr/engine/graphics/texture_2d.h"
#include "ksr/engine/particles/presets.h"
#include "ksr/engine/scene/image/tile_map.h"
#include "ksr/engine/scene/image/tiled_image.h"
#include "ksr/engine/scene/text/colored_text.h"
#include "tests/support/ksr/scene_stage.h"

namespace {

using support::SceneStage;

constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0x0000FF;
constexpr uint32_t kWhite = 0xFFFFFF;

char letterOf(uint32_t rgb) {
    // Colours must match exactly; a blended pixel comes out as a question mark.
    const std::map<uint32_t, char> letters{
        {0, '.'}, {kRed, 'r'}, {kGreen, 'g'}, {kBlue, 'b'}, {kWhite, 'w'}};
    return letters.count(rgb) != 0 ? letters.at(rgb) : '?';
}

class DrawingTest : public testing::Test {
protected:
    DrawingTest() { SceneStage::beginFrame(); }

    /// One letter for each pixel, in the given steps from a starting point.
    std::string scan(int x, int y, int stepX, int stepY, int count) const {
        const desktop::Picture picture = surface.capture();
        std::string letters;
        for (int i = 0; i < count; ++i) {
            letters += letterOf(picture.at(x + i * stepX, y + i * stepY));
        }
        return letters;
    }

    std::string row(int y, int count = 16) const { return scan(0, y, 1, 0, count); }
    std::string column(int x, int count = 16) const { return scan(x, 0, 0, 1, count); }

    // Starting a new frame drops what was drawn before, so a test can draw the same element again
    // after changing it.
    static void redraw(BaseElement* element) {
        SceneStage::beginFrame();
        element->draw();
    }

    Image* imageAt(int quad, Vector position) {
        Image* image = Image_create(sheet);
        image->setDrawQuad(quad);
        image->x = position.x;
        image->y = position.y;
        return image;
    }

    // The values are indices into the quad list of the sheet, so both have to keep the same order.
    enum Quad { RED_4X2, GREEN_2X2, BLUE_6X4, WHITE_4X4, RED_THEN_GREEN };

    // Members are built in this order and destroyed in reverse, so the surface exists before the
    // stage and the sheet and outlives them.
    desktop::Surface surface{320, 480};
    SceneStage stage;
    Texture2D* sheet = [] {
        Texture2D* made = SceneStage::makeSheet({{{0, 0, 4, 2}, kRed, {3, 1}},
                                                 {{4, 0, 2, 2}, kGreen},
                                                 {{16, 0, 6, 4}, kBlue},
                                                 {{32, 0, 4, 4}, kWhite},
                                                 {}});
        // Starts in the middle of the red quad and ends with the green one, giving a tile of two
        // red and two green columns. The empty last entry of the list reserves its index.
        const Rectangle both{2, 0, 4, 2};
        made->setQuadAt(&both, RED_THEN_GREEN);
        return made;
    }();
};

// The quad's own offset of 3, 1 counts only once the uncut size is restored. The red then starts
// at x 2 + 3 = 5 and y 0 + 1 = 1.
TEST_F(DrawingTest, RestoredImageDrawsItsQuadAtItsOffset) {
    Image* image = imageAt(RED_4X2, {2, 0});
    redraw(image);
    EXPECT_EQ(row(1), "..rrrr..........");
    sheet->preCutWidth = sheet->preCutHeight = 10;
    image->doRestoreCutTransparency();
    redraw(image);
    EXPECT_EQ(row(1), ".....rrrr.......");
    EXPECT_EQ(column(5, 4), ".rr.");
}

// The 4 by 2 picture at 4, 4 has its centre at 6, 5, so turned by 90 degrees it covers y 3 to 6.
// Doubled, it would cover 1 to 8; the translation of 1 is scaled and turned too and moves it 2
// pixels down, to 3 to 10.
TEST_F(DrawingTest, TransformsActAboutTheCentreAndTranslateInside) {
    Image* image = imageAt(RED_THEN_GREEN, {4, 4});
    image->rotation = 90;
    redraw(image);
    EXPECT_EQ(column(5), "...rrgg.........");
    image->scaleX = 2;
    image->translateX = 1;
    redraw(image);
    EXPECT_EQ(column(5), "...rrrrgggg.....");
}

// With passing on, the child moves from 8 to 10 and is tinted green. Without it the child stays at
// 8 in white, while the parent keeps its own shift and colour.
TEST_F(DrawingTest, ChildrenInheritTransformAndColourOnlyWhenPassedOn) {
    Image* parent = imageAt(WHITE_4X4, {0, 0});
    parent->translateX = 2;
    parent->color = greenRGBA;
    parent->addChild(imageAt(WHITE_4X4, {8, 0}));
    redraw(parent);
    EXPECT_EQ(row(0), "..gggg....gggg..");
    parent->passTransformationsToChilds = false;
    parent->passColorToChilds = false;
    redraw(parent);
    EXPECT_EQ(row(0), "..gggg..wwww....");
}

// The blue image sets no mode of its own and is still added to the red, because the GL state is
// left as the previous image set it.
TEST_F(DrawingTest, BlendingStaysSetForWhatIsDrawnNext) {
    Image* red = imageAt(RED_4X2, {0, 0});
    red->blendingMode = BLENDING_ADDITIVE;
    red->draw();
    imageAt(BLUE_6X4, {0, 0})->draw();
    EXPECT_EQ(surface.capture().at(0, 0), kRed | kBlue);
}

// The end parts keep their size and the centre fills the rest: 15 - 6 - 4 = 5 pixels of green.
// Lower parts are centred on the tallest, so row 0 shows blue alone. If the ends do not fit, each
// gets half the length, and the far end shows its last pixels: at width 6 that is three blue, then
// the final three of red and green.
TEST_F(DrawingTest, ThreePartImagesStretchAndSqueeze) {
    HorizontallyTiledImage* bar = HorizontallyTiledImage_create(sheet);
    bar->setTileHorizontallyLeftCenterRight(BLUE_6X4, GREEN_2X2, RED_THEN_GREEN);
    bar->width = 15;
    redraw(bar);
    EXPECT_EQ(row(0), "bbbbbb..........");
    EXPECT_EQ(row(1), "bbbbbbgggggrrgg.");
    bar->width = 6;
    redraw(bar);
    EXPECT_EQ(row(1), "bbbrgg..........");

    auto* post = createFromTexture<VerticallyTiledImage>(sheet);
    post->setTileVerticallyTopCenterBottom(WHITE_4X4, BLUE_6X4, RED_4X2);
    post->height = 12;
    redraw(post);
    EXPECT_EQ(column(0), "....bbbbbb......");
    EXPECT_EQ(column(1), "wwwwbbbbbbrr....");
    post->height = 4;
    redraw(post);
    EXPECT_EQ(column(1), "wwrr............");
}

// Copies start at the top left, and the last is cut, so 11 pixels hold two tiles of 4 and 3 pixels
// of a third. drawImageTiled drops fractions: 1.9 and 7.9 act as 1 and 7. An area without height
// or a quad that does not exist draws nothing.
TEST_F(DrawingTest, TiledFillsCutTheLastCopy) {
    drawImageTiledCool(sheet, RED_THEN_GREEN, 0, 0, 11, 3);
    drawImageTiled(sheet, RED_THEN_GREEN, 1.9f, 4, 7.9f, 2);
    drawImageTiledCool(sheet, WHITE_4X4, 0, 8, 25, 0);
    drawImageTiledCool(sheet, 99, 0, 8, 25, 25);
    EXPECT_EQ(row(2), "rrggrrggrrg.....");
    EXPECT_EQ(row(4), ".rrggrrg........");
    EXPECT_EQ(column(1), "rrr.rr..........");
}

// The sheet's left edge lies at the first point and the picture runs towards the second. A size of
// 1 reaches one pixel to either side, so the line covers columns 2 and 3.
TEST_F(DrawingTest, TexturedLineLaysThePictureAlongIt) {
    drawTexturedLine(3, 2, 3, 8, 1, sheet);
    EXPECT_EQ(column(3), "..rrrrgg........");
    EXPECT_EQ(row(2), "..rr............");
}

TEST_F(DrawingTest, ShapesFillAndOutline) {
    // Shapes are plain colours; with texturing on, the bound texture would be mixed into them.
    glDisable(GL_TEXTURE_2D);
    drawSolidRect(1.5f, 1.5f, 5, 5, redRGBA, blueRGBA);
    drawSolidCircleWOBorder(12, 4, 3, 24, greenRGBA);
    EXPECT_EQ(row(4), ".rbbbbr..gggggg.");
    drawAntialiasedLine(20, 5, 30, 5, 3, whiteRGBA);
    // The soft edges at rows 2 and 7 are blends with the background and match no named colour.
    EXPECT_EQ(column(25, 10), "..?wwww?..");
}

// The first run has no tag and takes the text's own colour. Tags take up no room, and one followed
// directly by another has no effect. Letters are 10 wide and spaces 5, so a, b and a with their
// spaces need 40 of the 45 pixels, and the last b wraps, keeping the blue.
TEST_F(DrawingTest, ColouredTextDrawsEachRunInItsColour) {
    Text* text = autoreleased(new ColoredText)->initWithFont(SceneStage::makeFont());
    text->x = 5;
    text->color = greenRGBA;
    text->setStringandWidth(NSS(U"a [#ff0000]b [#ffffff][#0000ff]a b"), 45);
    redraw(text);
    EXPECT_EQ(scan(2, 5, 5, 0, 10), ".gg.rr.bb.");
    EXPECT_EQ(scan(2, 20, 5, 0, 10), ".bb.......");
}

TEST_F(DrawingTest, RepeatedTileMapCoversTheScreen) {
    TileMap* map = autoreleased(new TileMap)->initWithRowsColumns(1, 1);
    map->setRepeatHorizontally(TILE_REPEAT_ALL);
    map->setRepeatVertically(TILE_REPEAT_ALL);
    map->addTileQuadwithID(SceneStage::makeSheet({{{0, 0, 100, 60}, kBlue}}), 0, 0);
    map->fillStartAtRowColumnRowsColumnswithTile(0, 0, 1, 1, 0);
    map->updateWithCameraPos({0, 0});
    redraw(map);
    // The steps lead from the top left corner to 319, 473, close to the opposite corner of the 320
    // by 480 screen, so a gap in the repetition along the way would show.
    EXPECT_EQ(scan(0, 0, 29, 43, 12), std::string(12, 'b'));
}

TEST_F(DrawingTest, ParticlesLookTheSameInANewContextWithoutAnUpdate) {
    Texture2D* white =
        SceneStage::makeSheet({{{0, 0, SceneStage::kSheetWidth, SceneStage::kSheetHeight}}});
    Particles* points = autoreleased(new Particles)->initWithTotalParticles(2);
    points->texture = retained(white);
    points->size = 4;
    Particles* quads = autoreleased(new MultiParticles)
                           ->initWithTotalParticlesandImageGrid(2, Image_create(white));
    // Here the size is a factor of the picture, whereas for the points it is in pixels; both come
    // to 4 pixels on screen.
    quads->size = 1.0f / 32;
    BaseElement* scene = SceneStage::makeElement();
    for (Particles* system : {points, quads}) {
        system->x = system == points ? 4 : 12;
        system->y = 4;
        system->life = 9;
        system->colorAtBirth = system->colorAtDeath = system == points ? redRGBA : greenRGBA;
        system->startSystem(1);
        scene->addChild(system);
    }
    // This single update emits the particles. Their life of 9 outlasts it, and equal colours at
    // birth and death keep the tint constant.
    scene->update(1);
    redraw(scene);
    EXPECT_EQ(row(4), "..rrrr....gggg..");

    // The new context has none of the old textures or buffers. With no update in between, drawing
    // alone has to bring back whatever the particles need.
    Texture2D::suspendAll();
    surface.replaceContext();
    redraw(scene);
    EXPECT_EQ(row(4), "..rrrr....gggg..");
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

// The logical 320 by 480 screen is scaled by 1.5 to 480 by 720, leaving bars of (854 - 720) / 2 =
// 67 above and below. GL counts from the bottom, so the box starts at 854 - 300 - (67 + 30) = 457.
TEST(Scissor, FollowsTheLetterboxedScreenFromTheBottom) {
    const desktop::Surface surface(480, 854);
    const SceneStage stage(480, 854);
    setScissorRectangle(10, 20, 100, 200);
    std::array<GLint, 4> box{};
    glGetIntegerv(GL_SCISSOR_BOX, box.data());
    EXPECT_EQ(box, (std::array{15, 854 - 300 - (67 + 30), 150, 300}));
}

}  // namespace
