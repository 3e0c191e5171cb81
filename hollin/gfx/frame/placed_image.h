// The placed images that make up a frame, and what their effect codes say.
#pragma once

#include <cstdint>
#include <vector>

class CGxPZxBitmap;

/// One placed image of a frame. Every frame family uses this record; only the parameterised
/// family ever fills in the draw code and its parameter.
struct FramePart {
    CGxPZxBitmap* image = nullptr;  ///< The frame holds one reference. Null until it is bound.
    int16_t x = 0;                  ///< The image's top-left corner, from the frame's origin.
    int16_t y = 0;
    std::vector<uint8_t> codes;  ///< The effect codes, draw codes included.
    uint8_t drawCode = 0;        ///< The last draw code of the list, or 0.
    uint32_t drawParam = 0;
};

enum FlipEffect : int32_t {
    FLIP_EFFECT_NONE = 0,
    FLIP_EFFECT_ONLY = 1,   ///< Every code of the part is a flip.
    FLIP_EFFECT_MIXED = 2,  ///< Flips among other codes.
};

/// Looks at the codes of `parts[index]`. Without parts there is no flip.
FlipEffect HasFlipEffect(const FramePart* parts, int index);
