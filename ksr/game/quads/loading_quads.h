// The pictures of the start-up screen, the loading screen and the box's cover.
#pragma once

#include "ksr/engine/foundation/math/rgba_color.h"

/// `IMAGE_LOADER_BAR` has no quads: this much of it, from its corner, shows when all is loaded.
/// Nor has `IMAGE_MAKER_LOGO`, which is drawn from the screen's corner.
inline constexpr float kLoaderBarWidth = 230;
inline constexpr float kLoaderBarHeight = 15;

/// `IMAGE_MENU_LOADING`. The bindings are the halves of the strip that seals the cover's seam.
enum LoadingQuad : int {
    LOADING_QUAD_LEFT_BINDING = 0,
    LOADING_QUAD_RIGHT_BINDING = 1,
    LOADING_QUAD_OPENER = 2,  ///< Runs up the seam on the way to a level.
    LOADING_QUAD_SEALER = 3,  ///< Runs down the seam, laying the bindings, on the way to a menu.
};

/// `boxCoverImage`
enum CoverQuad : int {
    COVER_QUAD_HALF = 0,  ///< The left half of the screen; turned round, also the right half.
    COVER_QUAD_EDGE = 1,  ///< The thickness of a flap, seen as it swings open.
};

/// A closed cover is drawn a little darker than its picture.
inline constexpr RGBAColor kClosedCoverColor{0.85f, 0.85f, 0.85f, 1};
