// From drawn pictures to the football game's sprite files. A pixel is either drawn or not: it is
// drawn when it is at least half opaque.
#pragma once

#include <optional>
#include <vector>

#include "formats/pza_writer.h"
#include "formats/pzd_writer.h"
#include "formats/pzf_writer.h"
#include "samples/toolkit/canvas.h"

namespace samples {

inline constexpr uint8_t kDrawnAlpha = 128;

uint16_t toRgb565(Color colour);
Color fromRgb565(uint16_t pixel);

/// At most 255 colours that stand for all those of the pictures.
formats::Palette565 choosePalette(const std::vector<const Raster*>& pictures);
/// Each pixel takes the nearest colour.
formats::IndexedImage indexPicture(const Raster& picture, const formats::Palette565& palette);

class SpritePackage {
public:
    /// An image that the game asks for by number. Set all of these before the first `partOf`.
    void setImage(int number, Raster picture);
    /// The drawn pixels of a picture whose corner lies at (x, y) from a frame's origin. Equal
    /// pictures share one image. Nothing for an empty picture.
    std::optional<formats::Part> partOf(const Raster& picture, int x, int y);

    /// Gives all images one palette, which an MPL file can then replace.
    const formats::Palette565& sharePalette();
    Bytes build() const;

    formats::PzfFile frames;
    formats::PzaFile animations;

private:
    std::vector<Raster> m_images;
    formats::Palette565 m_sharedPalette;
};

}  // namespace samples
