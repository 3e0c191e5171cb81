// Writes equipment files. Pass the result to `writeStandAlone`: a package has no room for one.
// Whatever the format cannot hold throws `std::invalid_argument`.
#pragma once

#include <cstdint>
#include <vector>

#include "formats/sprite_section.h"
#include "hollin/gfx/equipment/eid_format.h"

namespace formats {

/// One image of a module, at 0 to 255 pixels right of and below the piece's offset.
struct PieceImagePart {
    int module = 0;
    int image = 0;
    int x = 0;
    int y = 0;
};

using PieceImage = std::vector<PieceImagePart>;

/// How a piece appears in one frame; as it stands, not at all.
struct Placement {
    int pieceImage = kAbsentPieceImage;
    int x = 0;
    int y = 0;
};

/// One placement for each frame of the character.
using Piece = std::vector<Placement>;

struct EidFile {
    /// For each frame of the character, all attributes from back to front.
    std::vector<std::vector<uint8_t>> depthOrders = {};
    /// For each attribute, the pieces to choose from.
    std::vector<std::vector<Piece>> attributes = {};
    std::vector<PieceImage> pieceImages = {};
};

SpritePart writeEid(const EidFile& file);

}  // namespace formats
