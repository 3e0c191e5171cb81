/*
 * Checks the 8-bit bitmap held in memory as a BMP file, its colour search, and the native bitmap,
 * which refuses what is asked of it here. A CGcxDIB8 either makes its own image through Create or
 * takes a ready one through SetBitmap, and the count of kernel blocks shows which images it frees.
 */
#include <gtest/gtest.h>

#include <vector>

#include "hollin/gfx/bitmap/dib8.h"
#include "hollin/gfx/bitmap/native_bitmap.h"
#include "hollin/platform/mc/kernel.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes imageOf(const CGcxDIB8& dib) {
    return {dib.GetImage(), dib.GetImage() + dib.GetFileSize()};
}

TEST(Dib8, IsABmpFileInMemory) {
    CGcxDIB8 dib;
    ASSERT_TRUE(dib.Create(5, 3, nullptr));
    // 14 bytes of file header, 40 of info header and 1024 of palette put the pixels at 1078; three
    // rows of 5, padded to 8, add 24 and make 1102, or 0x44E.
    Bytes expected = {'B', 'M', 0x4E, 4, 0, 0, 0, 0, 0, 0, 0x36, 4, 0, 0, 40, 0, 0,  0,
                      5,   0,   0,    0, 3, 0, 0, 0, 1, 0, 8,    0, 0, 0, 0,  0, 24, 0,
                      0,   0,   0,    0, 0, 0, 0, 0, 0, 0, 0,    1, 0, 0, 0,  1, 0,  0};
    expected.resize(1102);
    EXPECT_EQ(imageOf(dib), expected);
    EXPECT_EQ(dib.InfoImagePos(), dib.GetImage() + 1078);

    EXPECT_FALSE(dib.Create(0, 3, nullptr));
    EXPECT_FALSE(dib.Create(1 << 20, 1 << 20, nullptr));
    EXPECT_EQ(dib.GetFileSize(), 0u);
}

TEST(Dib8, TakesOnlyACorrectImageAndFreesOnlyItsOwn) {
    const int blocks = alocCount;
    CGcxDIB8 dib;
    ASSERT_TRUE(dib.Create(5, 3, nullptr));
    Bytes borrowed = imageOf(dib);
    // The signature, a short file, no width, a negative height, four bits.
    for (const auto& [offset, value] : {std::pair(0, 0), {2, 0x4D}, {18, 0}, {25, 0x80}, {28, 4}}) {
        Bytes damaged = borrowed;
        damaged[offset] = static_cast<uint8_t>(value);
        EXPECT_FALSE(dib.SetBitmap(damaged.data(), false)) << offset;
    }
    // A refused image leaves the bitmap's own block alive.
    EXPECT_EQ(alocCount, blocks + 1);
    EXPECT_TRUE(dib.SetBitmap(borrowed.data(), false));
    dib.Release();
    EXPECT_EQ(alocCount, blocks);
    EXPECT_EQ(dib.GetImage(), borrowed.data());
}

TEST(Dib8, FindsTheFirstExactOrNearestColor) {
    // Entries are stored blue, green, red, so 30, 20, 10 is the colour (10, 20, 30); it stands at
    // 1 and 2, and the first is found.
    Bytes palette = {0, 0, 0, 0, 30, 20, 10, 0, 30, 20, 10, 0, 255, 0, 254, 0};
    palette.resize(CGcxDIB8::kPaletteSize);
    CGcxDIB8 model;
    CGcxDIB8 dib;
    EXPECT_FALSE(dib.CreateCompatible(&model, 2, 2));
    ASSERT_TRUE(model.Create(1, 1, palette.data()));
    ASSERT_TRUE(dib.CreateCompatible(&model, 2, 2));
    EXPECT_EQ(dib.FindColorIndex(10, 20, 30), 1);
    EXPECT_EQ(dib.SimilarColorIndex(12, 20, 28), 1);
    EXPECT_EQ(dib.FindTransparentColorIndex(), -1);
    EXPECT_EQ(dib.SimilarColorIndex(255, 0, 255), 3);
}

TEST(NativeBitmap, StaysEmptySinceTheHandsetDecodesNoImages) {
    CGcxDIB8 dib;
    ASSERT_TRUE(dib.Create(2, 2, nullptr));
    CGcxBitmap bitmap;
    int w = 0;
    int h = 0;
    EXPECT_FALSE(bitmap.ConvertBitmap(dib.GetImage()));
    EXPECT_FALSE(bitmap.GetSize(w, h));
    EXPECT_FALSE(bitmap.Blt(0, 0, -1, -1, 0, 0, DRAWOP_COPY, 0, nullptr));
}

}  // namespace
