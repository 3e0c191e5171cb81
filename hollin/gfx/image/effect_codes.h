// The codes that a frame part carries to say how its image is changed and drawn.
#pragma once

#include <cstdint>

enum tagEffectType : uint8_t {
    EFFECT_ROTATE_CW90 = 1,  ///< Run-length images cannot be rotated.
    EFFECT_ROTATE_CCW90 = 2,
    EFFECT_FLIP_LR = 3,
    EFFECT_FLIP_UD = 4,
    EFFECT_PALETTE_FIRST = 5,  ///< Plus the number of a sub-palette in the image's MPL set.
    EFFECT_PALETTE_LAST = 100,
    EFFECT_DRAW_FIRST = 'e',  ///< Draw codes choose the operation when the frame is drawn.
    EFFECT_DRAW_LAST = 't',
    EFFECT_DEPTH_FIRST = 'u',  ///< Depth levels 1 to 10.
    EFFECT_DEPTH_LAST = '~',
    EFFECT_DRAW_VOID = 127,
};

/// A view of a part's codes, in the order in which they apply.
struct tagEffect {
    const uint8_t* codes = nullptr;
    uint16_t count = 0;
};

constexpr bool isFlipCode(uint8_t code) {
    return code == EFFECT_FLIP_LR || code == EFFECT_FLIP_UD;
}

/// While clear, flip codes make no flipped copies and mirroring is left to the draw operation.
inline bool g_bEnableMakeFlipImage = true;

/// Whether an effect container acts on `code` at present.
inline bool changesImage(uint8_t code) {
    return code >= EFFECT_ROTATE_CW90 && code <= EFFECT_PALETTE_LAST &&
           (g_bEnableMakeFlipImage || !isFlipCode(code));
}
