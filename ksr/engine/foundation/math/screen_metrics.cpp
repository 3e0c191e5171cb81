/*
 * Holds the global screen measurements and converts between logical units and surface pixels. A
 * fit stores the surface size, places the view in it and then measures the margins, and each stage
 * reads globals that the one before it wrote. The conversions read the same globals, so their
 * results hold only until the next fit. The logical width and height are inputs here and must be
 * set, and not zero, before it.
 */
#include "ksr/engine/foundation/math/screen_metrics.h"

int LANGUAGE = LANG_EN;

float SCREEN_WIDTH = 320;
float SCREEN_HEIGHT = 480;
float PORTRAIT_SCREEN_WIDTH = 480;  // Both are set right when the application starts.
float PORTRAIT_SCREEN_HEIGHT = 320;
float SCREEN_WIDTH_EXPANDED = 320;
float SCREEN_HEIGHT_EXPANDED = 480;
float SCREEN_OFFSET_X = 0;
float SCREEN_OFFSET_Y = 0;
float SCREEN_BG_SCALE_X = 1;
float SCREEN_BG_SCALE_Y = 1;

float REAL_SCREEN_WIDTH = 320;
float REAL_SCREEN_HEIGHT = 480;
float VIEW_SCREEN_WIDTH = 320;
float VIEW_SCREEN_HEIGHT = 480;
float VIEW_OFFSET_X = 0;
float VIEW_OFFSET_Y = 0;

bool IS_WVGA = false;
bool IS_QVGA = false;

namespace {

constexpr int kHdAbovePixels = 500;
constexpr int kSmallBelowPixels = 280;

// Tries the full width first and falls back to the full height if that is too tall. A 320 by 480
// screen on a 640 by 1136 surface gets a view of 640 by 960 and a vertical offset of 88.
void placeView(float w, float h) {
    VIEW_SCREEN_WIDTH = w;
    VIEW_SCREEN_HEIGHT = 1.0f / SCREEN_WIDTH * SCREEN_HEIGHT * w;
    if (h < VIEW_SCREEN_HEIGHT) {
        VIEW_SCREEN_HEIGHT = h;
        VIEW_SCREEN_WIDTH = h * SCREEN_WIDTH / SCREEN_HEIGHT;
    }
    VIEW_OFFSET_X = (w - VIEW_SCREEN_WIDTH) * 0.5f;
    VIEW_OFFSET_Y = (h - VIEW_SCREEN_HEIGHT) * 0.5f;
}

// Must follow `placeView`, because the conversions divide by the view's size. In the same example
// the expanded height is 1136 * 480 / 960 = 568, so 44 units lie above and below the screen.
void measureMargins() {
    SCREEN_WIDTH_EXPANDED = transformFromRealW(REAL_SCREEN_WIDTH);
    SCREEN_HEIGHT_EXPANDED = transformFromRealH(REAL_SCREEN_HEIGHT);
    SCREEN_OFFSET_X = (SCREEN_WIDTH_EXPANDED - SCREEN_WIDTH) * 0.5f;
    SCREEN_OFFSET_Y = (SCREEN_HEIGHT_EXPANDED - SCREEN_HEIGHT) * 0.5f;
    SCREEN_BG_SCALE_X = SCREEN_WIDTH_EXPANDED * (1.0f / SCREEN_WIDTH);
    SCREEN_BG_SCALE_Y = SCREEN_HEIGHT_EXPANDED / SCREEN_HEIGHT;
}

}  // namespace

void fitScreenToSurface(int width, int height, bool noHd) {
    // Leaving before anything is written preserves the last fit and keeps zero out of the
    // divisors.
    if (width <= 0 || height <= 0) {
        return;
    }
    REAL_SCREEN_WIDTH = static_cast<float>(width);
    REAL_SCREEN_HEIGHT = static_cast<float>(height);
    IS_WVGA = (width > kHdAbovePixels || height > kHdAbovePixels) && !noHd;
    IS_QVGA = width < kSmallBelowPixels || height < kSmallBelowPixels;
    placeView(REAL_SCREEN_WIDTH, REAL_SCREEN_HEIGHT);
    measureMargins();
}

float transformToRealX(float x) {
    return transformToRealW(x) + VIEW_OFFSET_X;
}

float transformToRealY(float y) {
    return transformToRealH(y) + VIEW_OFFSET_Y;
}

float transformToRealW(float w) {
    return w * VIEW_SCREEN_WIDTH / SCREEN_WIDTH;
}

float transformToRealH(float h) {
    return h * VIEW_SCREEN_HEIGHT / SCREEN_HEIGHT;
}

float transformFromRealX(float x) {
    return transformFromRealW(x - VIEW_OFFSET_X);
}

float transformFromRealY(float y) {
    return transformFromRealH(y - VIEW_OFFSET_Y);
}

float transformFromRealW(float w) {
    return w * SCREEN_WIDTH / VIEW_SCREEN_WIDTH;
}

float transformFromRealH(float h) {
    return h * SCREEN_HEIGHT / VIEW_SCREEN_HEIGHT;
}
