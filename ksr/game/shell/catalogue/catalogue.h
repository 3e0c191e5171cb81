// What each resource id stands for. Plain data, from which the sample builder works too.
#pragma once

#include <array>
#include <string>

#include "ksr/engine/graphics/pixel_format.h"
#include "ksr/engine/resources/resource_mgr.h"
#include "ksr/game/shell/catalogue/resource_ids.h"

/// Texels per logical unit in a high-resolution picture. Backgrounds are taller still.
inline constexpr float kHighResolutionScale = 1.5f;

struct CatalogueRow {
    bool isPicture() const { return type == RESOURCE_TEXTURE || type == RESOURCE_FONT; }

    std::string file;
    ResourceType type = RESOURCE_TEXTURE;
    int quadCount = 0;  ///< The code picks quads by index, so the art must have exactly these.
    Texture2DPixelFormat format = PIXEL_FORMAT_RGBA8888;
    bool smooth = true;
    int twin = kNoResource;  ///< The row that replaces this one on a high-resolution screen.
    bool highResolution = false;
    float highResolutionScaleY = kHighResolutionScale;
};

using Catalogue = std::array<CatalogueRow, kResourceCount>;

const Catalogue& resourceCatalogue();
