#pragma once

#include "ksr/engine/scene/image/image.h"

/// An image that leaves out a thin border of its quad on the chosen sides.
class CutImage : public Image {
public:
    void drawQuad(int quad) override;

    /// `sides` holds any of `TOP`, `BOTTOM`, `LEFT` and `RIGHT`.
    void setCutFrom(int sides);

    int cutFrom = 0;
    int cutTop = 0;
    int cutBottom = 0;
    int cutLeft = 0;
    int cutRight = 0;
};

inline constexpr auto CutImage_create = createFromTexture<CutImage>;
inline constexpr auto CutImage_createWithResIDQuad = createFromResourceQuad<CutImage>;
