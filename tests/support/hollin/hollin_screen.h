// The football game's screen, for tests that draw.
#pragma once

#include "desktop/native/picture.h"
#include "hollin/platform/runtime/app_frame.h"

namespace support {

/// A main screen record with no application behind it: 480 x 320, black, clipped to the whole.
class HollinScreen {
public:
    HollinScreen();
    ~HollinScreen();
    HollinScreen(const HollinScreen&) = delete;
    HollinScreen& operator=(const HollinScreen&) = delete;

    CGcxScreenBuffer& record() { return m_frame.screen; }
    Pixel16& at(int x, int y);
    void fill(Pixel16 pixel);

private:
    CGcxFrame m_frame;
};

desktop::Picture toPicture(const _MC_GrpFrameBuffer& buffer);
/// Saves the handset's screen buffer under `screenshotPath(name)`.
void saveHollinScreenshot(const std::string& name);

}  // namespace support
