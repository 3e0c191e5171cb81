#pragma once

#include "ksr/engine/scene/image/image_multi_drawer.h"

/// A background that fills a camera's view with copies of one texture.
class ScrollingBack : public ImageMultiDrawer {
public:
    /// As a number of tiles.
    static constexpr int kAsManyAsNeeded = -1;

    void draw() override;

    /// Null when memory runs out.
    virtual ScrollingBack* initWithImageRowsColumnsmaxCameraWidthHeight(
        Texture2D* tile, int mostAcross, int mostDown, int maxCameraWidth, int maxCameraHeight);
    /// Cuts the tiles to the view whose corner is at `camera`, and shows them at `world`.
    virtual void updateWithCameraPosandWorldPos(Vector camera, Vector world);

private:
    void addTile(Vector corner, Vector camera);

    Vector m_viewSize;
    int m_tileWidth = 0;
    int m_tileHeight = 0;
};
