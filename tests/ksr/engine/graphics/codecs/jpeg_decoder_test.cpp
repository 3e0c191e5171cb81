/*
 * Encodes small two-band pictures as JPEG and checks what the decoder's global nj functions give
 * back: BGRA pixels, the size, and a width of 0 after a failure.
 */
#include "ksr/engine/graphics/codecs/jpeg_decoder.h"

#include <gtest/gtest.h>

#include "tests/support/ksr/picture_files.h"

namespace {

using support::FileBytes;

constexpr int kWidth = 21;
constexpr int kHeight = 32;

FileBytes twoBands(const FileBytes& upper, const FileBytes& lower) {
    FileBytes samples;
    for (int i = 0; i < kWidth * kHeight; ++i) {
        // The bands meet at row 16, on a border of JPEG's 8-pixel blocks, so no block mixes the
        // two colours.
        const FileBytes& color = i < kWidth * kHeight / 2 ? upper : lower;
        samples.insert(samples.end(), color.begin(), color.end());
    }
    return support::encodeJpeg(kWidth, kHeight, samples);
}

void expectPixel(int x, int y, int red, int green, int blue) {
    const uint8_t* pixel = njGetImage() + 4 * (y * kWidth + x);
    // JPEG is lossy, so colours may be off by 2; alpha may not.
    EXPECT_NEAR(pixel[0], blue, 2);
    EXPECT_NEAR(pixel[1], green, 2);
    EXPECT_NEAR(pixel[2], red, 2);
    EXPECT_EQ(pixel[3], 255);
}

TEST(JpegDecoderTest, GivesOpaqueBgraFromColourAndGrey) {
    njInit();
    const FileBytes color = twoBands({200, 100, 30}, {10, 60, 220});
    ASSERT_TRUE(njDecode(color.data(), color.size()));
    ASSERT_EQ(njGetWidth(), kWidth);
    ASSERT_EQ(njGetHeight(), kHeight);
    expectPixel(0, 0, 200, 100, 30);
    expectPixel(kWidth - 1, kHeight - 1, 10, 60, 220);

    const FileBytes grey = twoBands({90}, {170});
    ASSERT_TRUE(njDecode(grey.data(), grey.size()));
    expectPixel(0, kHeight - 1, 170, 170, 170);
    njDone();
}

TEST(JpegDecoderTest, ACutFileFailsAndLeavesNoPicture) {
    const FileBytes file = twoBands({200, 100, 30}, {10, 60, 220});
    // The last two bytes are the end marker; a cut that loses nothing else is left out of the
    // loop.
    for (size_t size = 0; size < file.size() - 2; ++size) {
        ASSERT_FALSE(njDecode(file.data(), size)) << size;
        ASSERT_EQ(njGetWidth(), 0);
    }
}

}  // namespace
