/*
 * Keeps the frame and device sizes in four file-local integers that `initPlatformSize` overwrites
 * together and the getters return as they stand, without checking them for zero or negative
 * values.
 */
#include "hollin/platform/mc/platform_size.h"

namespace {

int _screen_width = 0;
int _screen_height = 0;
int _device_width = 0;
int _device_height = 0;

}  // namespace

void initPlatform() {}

void initPlatformSize(int frameWidth, int frameHeight, int deviceWidth, int deviceHeight) {
    _screen_width = frameWidth;
    _screen_height = frameHeight;
    _device_width = deviceWidth;
    _device_height = deviceHeight;
}

int platformGetFramebufferWidth() {
    return _screen_width;
}
int platformGetFramebufferHeight() {
    return _screen_height;
}
int platformGetDeviceWidth() {
    return _device_width;
}
int platformGetDeviceHeight() {
    return _device_height;
}
