// What the presenter shows, and at what size. Nothing here calls OpenGL ES.
#pragma once

#include <cstdint>
#include <vector>

#include "hollin/platform/mc/frame_buffer.h"
#include "hollin/platform/mc/platform_size.h"

/// The side of the square texture that holds the frame in its top-left corner.
constexpr int kTextureSize = 512;

struct DeviceInfo {
    /// What a new texture is filled with.
    std::vector<Pixel16> staging = std::vector<Pixel16>(kTextureSize * kTextureSize);
    const Pixel16* frame = nullptr;  ///< The last flushed pixels; not owned.
    int uploadWidth = kFrameWidth;
    int uploadHeight = kFrameHeight;
    int viewWidth = kFrameWidth;
    int viewHeight = kFrameHeight;
    int quadWidth = kFrameWidth;
    int quadHeight = kFrameHeight;
};

/// The one instance, created on first use.
DeviceInfo* getDeviceInfo();
void releaseDeviceInfo();

/// Remembers the pixels, not a copy of them, as the frame to present. The rectangle is ignored.
void platformDrawBitmap(const Pixel16* pixels, int x, int y, int w, int h);
/// Must be told of pixels that are about to be freed, in case they are being presented.
void platformForgetBitmap(const Pixel16* pixels);
