/*
 * Turns an equipment description into one tagged part: the attribute, frame and per-attribute
 * piece counts, then three indexed records for depth orders, placements and piece images. No field
 * gives the frame count; the number of depth orders sets it, and placements are checked against
 * it. A value that does not fit throws while the sections are built, so no partial result is
 * returned.
 */
#include "formats/eid_writer.h"

#include "formats/record_file_writer.h"

namespace formats {
namespace {

Bytes depthSection(const EidFile& file) {
    ByteWriter out;
    for (const Bytes& order : file.depthOrders) {
        // Only the length is checked here; the entries themselves are written as they stand.
        if (order.size() != file.attributes.size()) {
            throw std::invalid_argument("a depth order must have one entry for each attribute");
        }
        out.bytes(order);
    }
    return out.data();
}

// Joins the pieces of all attributes into one list, then writes frame by frame. With 2 frames and
// 3 pieces, frame 0's three placements come first, then frame 1's.
Bytes placementSection(const EidFile& file) {
    std::vector<Piece> pieces;
    for (const std::vector<Piece>& attribute : file.attributes) {
        pieces.insert(pieces.end(), attribute.begin(), attribute.end());
    }
    checkedCount(pieces.size(), UINT8_MAX, "pieces in all");

    ByteWriter out;
    for (size_t frame = 0; frame < file.depthOrders.size(); ++frame) {
        for (const Piece& piece : pieces) {
            if (piece.size() != file.depthOrders.size()) {
                throw std::invalid_argument("a piece must have one placement for each frame");
            }
            out.u16(fitted<uint16_t>(piece[frame].pieceImage, "a placement's piece image"));
            // A negative offset passes the signed check and is stored in two's complement, so -6
            // becomes 0xFFFA.
            out.u16(fitted<int16_t>(piece[frame].x, "a placement's x"));
            out.u16(fitted<int16_t>(piece[frame].y, "a placement's y"));
        }
    }
    return out.data();
}

Bytes pieceImageSection(const EidFile& file) {
    ByteWriter out;
    out.u16(fitted<uint16_t>(file.pieceImages.size(), "the piece image count"));
    for (const PieceImage& pieceImage : file.pieceImages) {
        out.u8(fitted<uint8_t>(pieceImage.size(), "a piece image's part count"));
        for (const PieceImagePart& part : pieceImage) {
            out.u16(fitted<uint16_t>(part.image, "a piece part's image"));
            out.u8(fitted<uint8_t>(part.module, "a piece part's module"));
            out.u8(fitted<uint8_t>(part.x, "a piece part's x"));
            out.u8(fitted<uint8_t>(part.y, "a piece part's y"));
        }
    }
    return out.data();
}

}  // namespace

SpritePart writeEid(const EidFile& file) {
    PartWriter out;
    out.u8(fitted<uint8_t>(file.attributes.size(), "the attribute count"));
    out.u8(fitted<uint8_t>(file.depthOrders.size(), "the frame count"));
    for (const std::vector<Piece>& pieces : file.attributes) {
        out.u8(fitted<uint8_t>(pieces.size(), "an attribute's piece count"));
    }
    out.indexedRecords({depthSection(file), placementSection(file), pieceImageSection(file)});
    return out.finish(kEidTag, kEidVersion);
}

}  // namespace formats
