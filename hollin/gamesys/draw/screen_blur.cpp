#include "hollin/gamesys/draw/screen_blur.h"

#include <algorithm>
#include <array>

#include "hollin/gamesys/draw/graphics.h"

namespace {

/// The brightness of a pixel, in five bits.
int grayLevel(Pixel16 pixel) {
    const PixelFields fields = splitPixel(pixel);
    const int sum = fields.red + (fields.green >> 1) + fields.blue + 3;
    return (sum >> 2) + (sum >> 4) + (sum >> 6);  // A third, nearly.
}

/// The mean colour of the pixels at some offsets from a given one.
template <size_t Taps>
auto meanColor(const std::array<int, Taps>& offsets) {
    return [offsets](const Pixel16* center) {
        PixelFields sum;
        for (const int offset : offsets) {
            const PixelFields fields = splitPixel(center[offset]);
            sum = {sum.red + fields.red, sum.green + fields.green, sum.blue + fields.blue};
        }
        constexpr int kTaps = Taps;
        return joinPixel({sum.red / kTaps, sum.green / kTaps, sum.blue / kTaps});
    };
}

auto meanGray(const std::array<int, 2>& offsets) {
    return [offsets](const Pixel16* center) {
        const int level = (grayLevel(center[offsets[0]]) + grayLevel(center[offsets[1]])) >> 1;
        return joinPixel({level, 2 * level, level});
    };
}

/// The border has too few neighbours, and repeats the pixels next to it.
void extendToBorder(Pixel16* pixels, int width, int height) {
    Pixel16* lastRow = pixels + (height - 1) * width;
    std::copy_n(pixels + width, width, pixels);
    std::copy_n(lastRow - width, width, lastRow);
    for (Pixel16* row = pixels; row <= lastRow; row += width) {
        row[0] = row[1];
        row[width - 1] = row[width - 2];
    }
}

template <class Kernel>
void blur(const CGsGraphics& graphics, Kernel kernel) {
    const int width = graphics.GetScreenWidth();
    const int height = graphics.GetScreenHeight();
    for (int y = 1; y < height - 1; ++y) {
        Pixel16* row = graphics.GetFrameBufferPtr(0, y);
        for (int x = 1; x < width - 1; ++x) {
            row[x] = kernel(row + x);
        }
    }
    extendToBorder(graphics.GetFrameBufferPtr(0, 0), width, height);
}

}  // namespace

void ScreenBlur(EnumBlurType type) {
    const CGsGraphics& graphics = CGsGraphics::instance();
    const int row = graphics.GetScreenWidth();
    const std::array diagonal{1 - row, row - 1};
    switch (type) {
        case BLUR_DIAGONAL:
            return blur(graphics, meanColor(diagonal));
        case BLUR_FOUR_NEIGHBORS:
            return blur(graphics, meanColor(std::array{-1, 1, -row, row}));
        case BLUR_GRAY:
            return blur(graphics, meanGray(diagonal));
        default:
            return blur(graphics, meanColor(std::array{-row - 1, -row, 1 - row, -1, 1, row - 1, row,
                                                       row + 1}));
    }
}
