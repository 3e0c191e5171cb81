/*
 * Sets up a bare screen record for drawing tests and turns 16-bit frame buffers into pictures. The
 * constructor fills in the record completely before it publishes it through the global
 * `s_tGxAppInfo`, and the destructor withdraws it. Saving a screenshot reads the platform's screen
 * buffer, so it works without a `HollinScreen` too.
 */
#include "tests/support/hollin/hollin_screen.h"

#include <algorithm>

#include "hollin/platform/mc/platform_size.h"
#include "tests/support/files.h"

namespace support {
namespace {

uint8_t widen(int channel, int largest) {
    // Scales to 0 to 255 with rounding: 16 of 31 gives (4080 + 15) / 31 = 132, and 31 gives 255.
    // `largest` also serves as the mask, so it must be all ones in binary.
    return static_cast<uint8_t>(((channel & largest) * 255 + largest / 2) / largest);
}

}  // namespace

HollinScreen::HollinScreen() {
    initPlatformSize(kFrameWidth, kFrameHeight, kFrameWidth, kFrameHeight);
    record().frameBuffer = MC_grpGetScreenFrameBuffer();
    record().clip = makeRect(0, 0, kFrameWidth, kFrameHeight);
    MC_grpInitContext(&record().context);
    MC_grpGetDisplayInfo(0, &m_frame.displayInfo);
    fill(0);
    s_tGxAppInfo = &m_frame;
}

HollinScreen::~HollinScreen() {
    // The global points into this object and must not outlive it.
    s_tGxAppInfo = nullptr;
}

Pixel16& HollinScreen::at(int x, int y) {
    // Pixels lie row by row, so (10, 2) is at 2 * 480 + 10 = 970. The coordinates are not checked.
    return record().frameBuffer->pixels[y * kFrameWidth + x];
}

void HollinScreen::fill(Pixel16 pixel) {
    std::fill_n(record().frameBuffer->pixels, kFrameWidth * kFrameHeight, pixel);
}

desktop::Picture toPicture(const _MC_GrpFrameBuffer& buffer) {
    desktop::Picture picture{buffer.width, buffer.height, {}};
    std::for_each_n(buffer.pixels, buffer.width * buffer.height, [&picture](Pixel16 pixel) {
        // Red has the top 5 bits, green the middle 6 and blue the low 5. `widen` masks off the
        // neighbours, so 0xF800 becomes 255, 0, 0.
        picture.rgb.insert(picture.rgb.end(),
                           {widen(pixel >> 11, 31), widen(pixel >> 5, 63), widen(pixel, 31)});
    });
    return picture;
}

void saveHollinScreenshot(const std::string& name) {
    desktop::savePng(toPicture(*MC_grpGetScreenFrameBuffer()), screenshotPath(name));
}

}  // namespace support
