/*
 * Draws a 2 by 2 picture of four colours through Texture2D onto a 16 by 16 surface and reads the
 * pixels back. beginFrame() must run before drawing, and again after the context has been
 * replaced, as a new context has none of its settings. cornersAt() then gives the colours at a
 * square's corners, which shows a flipped or shifted picture.
 */
#include <gtest/gtest.h>

#include "desktop/native/surface.h"
#include "ksr/engine/foundation/strings/ns_string.h"
#include "ksr/engine/graphics/texture_2d.h"
#include "tests/support/ksr/picture_files.h"
#include "tests/support/ksr/puzzle_shell.h"

namespace {

constexpr int kSide = 16;
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0x0000FF;
constexpr uint32_t kWhite = 0xFFFFFF;

class TexturePixelsTest : public testing::Test {
protected:
    void SetUp() override {
        support::PngSource source;
        source.width = source.height = 2;
        source.colorType = PNG_COLOR_TYPE_RGB;
        source.samples = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
        shell.files["corners.png"] = encodePng(source);
        shell.start();
        // These parameters and the default format are static and outlive the test, so TearDown()
        // puts them back.
        Texture2D::saveTexParameters();
        Texture2D::setAliasTexParameters();
    }

    void TearDown() override {
        Texture2D::restoreTexParameters();
        Texture2D::setDefaultAlphaPixelFormat(PIXEL_FORMAT_RGBA8888);
    }

    static Texture2D* loadCorners(Texture2DPixelFormat format = PIXEL_FORMAT_RGBA8888) {
        Texture2D::setDefaultAlphaPixelFormat(format);
        return autoreleased(new Texture2D)->initWithPath(NSS(U"corners.png"));
    }

    static void beginFrame() {
        glViewport(0, 0, kSide, kSide);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // One unit is one pixel, with the origin at the top left and y pointing down.
        glOrthof(0, kSide, kSide, 0, -1, 1);
        glEnable(GL_TEXTURE_2D);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    /// The colours in the corners of a square, in reading order.
    std::vector<uint32_t> cornersAt(int x, int y, int side) const {
        const desktop::Picture picture = surface.capture();
        const int last = side - 1;
        return {picture.at(x, y), picture.at(x + last, y), picture.at(x, y + last),
                picture.at(x + last, y + last)};
    }

    const std::vector<uint32_t> upright = {kRed, kGreen, kBlue, kWhite};
    // Declared before the shell, so it exists before the shell is built and until after it is
    // destroyed.
    desktop::Surface surface{kSide, kSide};
    support::PuzzleShell shell;
};

TEST_F(TexturePixelsTest, EveryFormatShowsTheSameInANewContext) {
    for (const auto format : {PIXEL_FORMAT_RGBA8888, PIXEL_FORMAT_RGB565, PIXEL_FORMAT_RGBA4444,
                              PIXEL_FORMAT_RGBA5551}) {
        Texture2D* texture = loadCorners(format);
        // The order matters: textures are let go in the old context and uploaded again in the new
        // one.
        Texture2D::suspendAll();
        surface.replaceContext();
        Texture2D::resumeAll();
        beginFrame();
        texture->drawInRect({4, 2, 8, 8});
        EXPECT_EQ(cornersAt(4, 2, 8), upright) << format;
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    }
}

TEST_F(TexturePixelsTest, DrawsWholeByRectangleAndByQuad) {
    Texture2D* texture = loadCorners();
    const Rectangle lowerLeft{0, 1, 1, 1};
    texture->setQuadsCapacity(1);
    texture->setQuadAt(&lowerLeft, 0);
    beginFrame();
    drawAtPoint(texture, {3, 5});
    drawRectAtPoint(texture, {1, 0, 1, 2}, {10, 10});
    drawQuadAtPoint(texture, 0, {11, 10});
    EXPECT_EQ(cornersAt(3, 5, 2), upright);
    // The right column put green above white at x = 10, the quad put blue at (11, 10), and nothing
    // was drawn at (11, 11).
    EXPECT_EQ(cornersAt(10, 10, 2), (std::vector<uint32_t>{kGreen, kBlue, kWhite, 0}));
}

TEST_F(TexturePixelsTest, AGrabIsUpsideDown) {
    beginFrame();
    loadCorners()->drawInRect({0, 0, 10, 10});
    // GL counts rows from the bottom, so the top ten rows start at 16 - 10 = 6.
    Texture2D* grab = autoreleased(new Texture2D)->initFromPixels(0, kSide - 10, 10, 10);
    beginFrame();
    grab->drawAtPoint({2, 2});
    EXPECT_EQ(cornersAt(3, 3, 8), (std::vector<uint32_t>{kBlue, kWhite, kRed, kGreen}));
}

}  // namespace
