// The fixed values of the equipment files.
#pragma once

#include <cstdint>

inline constexpr char kEidTag[] = "EID";
inline constexpr uint8_t kEidVersion = 1;

/// The entries of the index table.
enum EidSection : int32_t {
    EID_SECTION_DEPTH_ORDER = 0,   ///< For each frame, the attributes from back to front.
    EID_SECTION_PLACEMENT = 1,     ///< For each frame and piece, its piece image and offset.
    EID_SECTION_PIECE_IMAGES = 2,  ///< The module images that make up each piece image.
    EID_SECTION_COUNT = 3,
};

/// As the piece image of a placement: the piece does not appear in that frame.
inline constexpr uint16_t kAbsentPieceImage = 0xFFFF;
