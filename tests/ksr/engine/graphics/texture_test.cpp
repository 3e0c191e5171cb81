/*
 * Checks the conversion of BGRA pictures to texels, and then the loading, size, lifetime and
 * coordinates of textures, judging GL by counts of textures, uploads and draws. The counts are
 * shared between tests, so SetUp() resets them, and does so after the shell has started, to leave
 * the start itself uncounted.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "ksr/engine/foundation/strings/ns_string.h"
#include "ksr/engine/graphics/texture_2d.h"
#include "tests/support/ksr/picture_files.h"
#include "tests/support/ksr/puzzle_shell.h"
#include "tests/support/null_gl.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::FieldsAre;

uint16_t packed(Texture2DPixelFormat format, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    const uint8_t pixel[] = {b, g, r, a};
    uint16_t texel = 0;
    std::memcpy(&texel, convertPicture(pixel, 1, 1, format).data(), sizeof texel);
    return texel;
}

TEST(PixelFormatTest, PremultipliesPartlyTransparentPixelsAndPadsWithZeros) {
    const uint8_t column[] = {200, 100, 50, 128, 200, 100, 50, 0, 200, 100, 50, 255};
    std::vector<uint8_t> texels = convertPicture(column, 1, 3, PIXEL_FORMAT_RGBA8888);
    ASSERT_EQ(texels.size(), 8u * 8 * 4);
    const auto takeTexel = [&](int row) {
        std::vector<uint8_t> texel(4);
        // Swapping leaves zeros where the texel was, so the last check sees the padding alone.
        std::swap_ranges(texel.begin(), texel.end(), &texels[row * 8 * 4]);
        return texel;
    };
    // With alpha 128, red becomes 50 × 128 / 255 = 25. A pixel with alpha 0 keeps its colour.
    EXPECT_THAT(takeTexel(0), ElementsAre(25, 50, 100, 128));
    EXPECT_THAT(takeTexel(1), ElementsAre(50, 100, 200, 0));
    EXPECT_THAT(takeTexel(2), ElementsAre(50, 100, 200, 255));
    EXPECT_THAT(texels, Each(0));
}

TEST(PixelFormatTest, PacksSixteenBits) {
    EXPECT_EQ(packed(PIXEL_FORMAT_RGB565, 0x87, 0x0F, 0x2F, 255), 0b10000'000011'00101);
    EXPECT_EQ(packed(PIXEL_FORMAT_RGBA4444, 0x1F, 0x2F, 0x3F, 255), 0x123F);
    // Colours are premultiplied first: 255 becomes 192, whose top five bits are 11000. The alpha
    // bit is 0 at 192 and 1 at 193.
    EXPECT_EQ(packed(PIXEL_FORMAT_RGBA5551, 255, 0, 16, 192), 0b11000'00000'00001'0);
    EXPECT_EQ(packed(PIXEL_FORMAT_RGBA5551, 0, 255, 0, 193), 0b00000'11000'00000'1);
}

class TextureTest : public testing::Test {
protected:
    void SetUp() override {
        shell.files["sheet.png"] = support::plainPng(100, 30, 0xFF0000FF);
        shell.start();
        gl = {};
    }

    static Texture2D* load(StringRef path) {
        return autoreleased(new Texture2D)->initWithPath(NSS(path));
    }

    support::PuzzleShell shell;
    support::NullGlCounts& gl = support::nullGlCounts();
};

TEST_F(TextureTest, HasItsSizeBeforeAnyScaleIsSet) {
    Texture2D* texture = load(U"sheet.png");
    EXPECT_EQ(texture->textureWidth, 128);
    EXPECT_EQ(texture->textureHeight, 32);
    EXPECT_EQ(texture->contentS, 0.78125f);
    EXPECT_EQ(texture->contentT, 0.9375f);
    EXPECT_EQ(texture->width, 100);
    texture->setScale(1.5f, 2);
    // 100 / 1.5 = 66.7 is cut to 66.
    EXPECT_EQ(texture->width, 66);
    EXPECT_EQ(texture->height, 15);
}

TEST_F(TextureTest, TheFileNameChoosesTheDecoderAndAFailureLeavesNothing) {
    shell.files["sheet.PNG"] = shell.files["sheet.png"];
    shell.files["photo.png"] = support::encodeJpeg(2, 1, {0, 0});
    shell.files["photo.jpeg"] = shell.files["n"] = shell.files["photo.png"];
    // The extension is matched by case, so "sheet.PNG" does not reach the PNG decoder; the JPEG
    // names below show that other names, however short, go to the JPEG one.
    for (const unichar* path : {U"sheet.PNG", U"photo.png", U"absent.png"}) {
        EXPECT_EQ(load(path), nullptr);
    }
    EXPECT_EQ(Texture2D::root, nullptr);
    EXPECT_EQ(gl.liveTextures, 0);
    EXPECT_EQ(load(U"photo.jpeg")->width, 2);
    EXPECT_EQ(load(U"n")->width, 2);
}

TEST_F(TextureTest, EveryLivingTextureIsSuspendedAndResumed) {
    Texture2D* first = retained(load(U"sheet.png"));
    load(U"sheet.png");
    Texture2D* last = retained(load(U"sheet.png"));
    // This drains the pool and with it the middle texture, so the list must close between the
    // other two.
    shell.frame();
    EXPECT_EQ(gl.liveTextures, 2);

    Texture2D::suspendAll();
    EXPECT_EQ(gl.liveTextures, 0);
    EXPECT_NE(last->name(), Texture2D::kNoName);
    Texture2D::resumeAll();
    EXPECT_EQ(gl.liveTextures, 2);
    // Three loads, and one upload for each of the two textures alive at the resume; asking for the
    // name does not add a sixth.
    EXPECT_EQ(gl.textureUploads, 5);

    first->release();
    last->release();
    EXPECT_EQ(gl.liveTextures, 0);
    EXPECT_EQ(Texture2D::tail, nullptr);
}

TEST_F(TextureTest, MapsLogicalUnitsToTextureCoordinates) {
    Texture2D* texture = load(U"sheet.png");
    texture->setScale(2, 1);
    texture->setQuadsCapacity(1);
    const Rectangle rect{16, 4, 32, 8};
    texture->setQuadAt(&rect, 0);
    // The left edge is 16 × 2 / 128 = 0.25 and the right edge 48 × 2 / 128 = 0.75; heights are
    // divided by 32 at scale 1.
    EXPECT_THAT(texture->quads[0],
                FieldsAre(0.25f, 0.125f, 0.75f, 0.125f, 0.25f, 0.375f, 0.75f, 0.375f));

    // Texels count from the corner of the triangle's bounding box, here (10, -2): x = 26 gives 16
    // × 2 / 128 = 0.25.
    const float triangle[] = {26, -2, 10, 6, 42, 14};
    float texels[6];
    texture->setTexelsFromVerticesCount(texels, triangle, 3);
    EXPECT_THAT(texels, ElementsAre(0.25f, 0, 0, 0.25f, 0.5f, 0.5f));

    // With a capacity of one, only index 0 may draw.
    for (const int quad : {-1, 0, 1}) {
        texture->setQuadAt(&rect, quad);
        drawQuadAtPoint(texture, quad, vectZero);
    }
    EXPECT_EQ(gl.drawCalls, 1);
}

}  // namespace
