// Writes the pictures, and the table of their descriptions that the library compiles in. File
// names, pixel formats and filters come from the game's catalogue.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "samples/toolkit/folders.h"
#include "samples/toolkit/raster.h"

namespace samples {

/// One cut rectangle, in texels.
struct SheetQuad {
    PixelBox box;
    int offsetX = 0;  ///< Where it lay in the picture that it was cut from.
    int offsetY = 0;
};

/// The gaps and the width are in texels; the library converts those of a twin.
struct FontLayout {
    std::string characters;  ///< UTF-8, one for each quad.
    int characterGap = 0;
    int lineGap = 0;
    int spaceWidth = 0;
    double offsetY = 0;
};

/// A picture file and how it is cut.
struct Sheet {
    Raster raster;
    std::vector<SheetQuad> quads{};
    int preCutWidth = 0;  ///< In texels. The library divides both by 1.5 for a twin.
    int preCutHeight = 0;
    std::optional<FontLayout> font{};
};

/// One resolution of a picture.
struct SheetOrder {
    int id = 0;         ///< The plain id, also when the twin is asked for.
    int quadCount = 0;  ///< What the sheet must have. A few twins differ from their picture.
    double scaleX = 1;  ///< Texels per logical unit.
    double scaleY = 1;
};

struct Artwork {
    int id = 0;  ///< A `KSRResource`.
    /// Called for the picture and for its twin, on any thread.
    std::function<Sheet(const SheetOrder&)> paint;
};

/// A picture without artwork gets no file, and a description without quads.
void writePictures(const Folders& folders, const std::vector<Artwork>& artworks);

}  // namespace samples
