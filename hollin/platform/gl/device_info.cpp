/*
 * Keeps one lazily created DeviceInfo and, in it, the pointer to the pixels to present; forgetting
 * pixels clears that pointer on a match and does not create the instance.
 */
#include "hollin/platform/gl/device_info.h"

#include <memory>

namespace {

std::unique_ptr<DeviceInfo> s_deviceInfo;

}  // namespace

DeviceInfo* getDeviceInfo() {
    if (!s_deviceInfo) {
        s_deviceInfo = std::make_unique<DeviceInfo>();
    }
    return s_deviceInfo.get();
}

void releaseDeviceInfo() {
    s_deviceInfo.reset();
}

void platformDrawBitmap(const Pixel16* pixels, int /*x*/, int /*y*/, int /*w*/, int /*h*/) {
    getDeviceInfo()->frame = pixels;
}

void platformForgetBitmap(const Pixel16* pixels) {
    if (s_deviceInfo && s_deviceInfo->frame == pixels) {
        s_deviceInfo->frame = nullptr;
    }
}
