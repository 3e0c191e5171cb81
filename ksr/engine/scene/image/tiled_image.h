// Images of any length, made of two fixed ends and a repeated middle.
#pragma once

#include "ksr/engine/scene/image/image.h"

class HorizontallyTiledImage : public Image {
public:
    void draw() override;

    /// Sets the height; the caller then sets `width`.
    virtual void setTileHorizontallyLeftCenterRight(int left, int center, int right);

    int leftQuad = -1;
    int centerQuad = -1;
    int rightQuad = -1;
    float leftOffsetY = 0;
    float centerOffsetY = 0;
    float rightOffsetY = 0;
};

inline constexpr auto HorizontallyTiledImage_create = createFromTexture<HorizontallyTiledImage>;
inline constexpr auto HorizontallyTiledImage_createWithResID =
    createFromResource<HorizontallyTiledImage>;
inline constexpr auto HorizontallyTiledImage_createWithResIDQuad =
    createFromResourceQuad<HorizontallyTiledImage>;

class VerticallyTiledImage : public Image {
public:
    void draw() override;

    /// Sets the width; the caller then sets `height`.
    virtual void setTileVerticallyTopCenterBottom(int top, int center, int bottom);

    int topQuad = -1;
    int centerQuad = -1;
    int bottomQuad = -1;
    float topOffsetX = 0;
    float centerOffsetX = 0;
    float bottomOffsetX = 0;
};
