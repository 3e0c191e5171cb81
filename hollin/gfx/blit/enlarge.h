// What both families of enlarging workers share.
#pragma once

struct EnlargeSettings {
    int alpha = 0;
    bool additive = false;  ///< Heeded by run-length images only.
};

/// As the graphics context of the main screen has them.
EnlargeSettings screenEnlargeSettings();

template <class Pixel, class Rule>
void paintBlock(Pixel* dst, int pitch, int w, int h, Pixel source, Rule rule) {
    for (int row = 0; row < h; ++row) {
        for (int column = 0; column < w; ++column) {
            Pixel& pixel = dst[row * pitch + column];
            pixel = rule(source, pixel);
        }
    }
}
