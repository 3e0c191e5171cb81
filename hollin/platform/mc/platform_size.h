// The size of the frame and of the device, in pixels. All four are 0 until `NativeInit` has run.
#pragma once

constexpr int kFrameWidth = 480;
constexpr int kFrameHeight = 320;

void initPlatform();
void initPlatformSize(int frameWidth, int frameHeight, int deviceWidth, int deviceHeight);

int platformGetFramebufferWidth();
int platformGetFramebufferHeight();
int platformGetDeviceWidth();
int platformGetDeviceHeight();
