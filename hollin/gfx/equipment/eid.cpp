/*
 * Reads equipment files and builds single pieces from them. `Open` takes the header, the piece
 * counts and the index table in the order of the stream. `GetEquipment` then seeks the placement
 * section for a piece's offset and piece image number, and seeks the piece image section for the
 * parts, whose bitmaps come from the module list. The parser's reading methods rely on the stream
 * standing at the right section, so a seek must come before each.
 */
#include "hollin/gfx/equipment/eid.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

// A placement is a 16-bit piece image and two 16-bit offsets.
constexpr uint32_t kPlacementSize = 6;
// A part is a 16-bit image, a module id and one byte each for x and y.
constexpr uint32_t kPartSize = 5;
constexpr int kNoPlacement = -1;

bool isBelow(int index, int count) {
    return index >= 0 && index < count;
}

}  // namespace

CGxPZDMgr* findModuleImages(const EquipModuleList& modules, int id) {
    const auto found = std::find_if(modules.begin(), modules.end(),
                                    [id](const EquipModule& module) { return module.id == id; });
    return found != modules.end() ? found->images.Get() : nullptr;
}

bool CGxEIDParser::DecodeHeader(bool check) {
    if (check && !ReadFileHeader(GXPZX_CONTENTS_EID, kEidTag)) {
        return false;
    }
    StreamReader reader = Reader();
    m_attributeCount = reader.U8();
    m_frameCount = reader.U8();
    return reader.Ok();
}

bool CGxEIDParser::Open() {
    if (!CGxPZxParserBase::Open()) {
        return false;
    }
    if (!IsOpen() && DecodeHeader(true)) {
        StreamReader reader = Reader();
        // The counts lie between the header and the index table, so they must be read before it.
        m_pieceCounts = reader.Bytes(m_attributeCount);
        if (reader.Ok() && ReadIndexTable(EID_SECTION_COUNT)) {
            MarkOpened();
        }
    }
    return IsOpen();
}

void CGxEIDParser::Close() {
    CGxPZxParserBase::Close();
    DeleteAttrDepthOrderTable();
    m_pieceCounts.clear();
    m_attributeCount = 0;
    m_frameCount = 0;
}

bool CGxEIDParser::InitAttrDepthOrderTable(int frame) {
    StreamReader reader = ItemReader(EID_SECTION_DEPTH_ORDER);
    if (reader.Require(isBelow(frame, m_frameCount))) {
        // Each frame takes one byte per attribute: with 8 attributes, frame 3 starts 24 bytes in.
        reader.Skip(frame * m_attributeCount);
    }
    m_depthOrder = reader.Bytes(m_attributeCount);
    return reader.Ok();
}

int CGxEIDParser::CountPiecesBefore(int attribute) const {
    return std::accumulate(m_pieceCounts.begin(), m_pieceCounts.begin() + attribute, 0);
}

int CGxEIDParser::GetCharConEquip(CGxEquipment* equipment, int frame, int attribute, int piece) {
    if (!IsOpen() || !equipment || !isBelow(frame, m_frameCount) ||
        !isBelow(attribute, m_attributeCount) || !isBelow(piece, m_pieceCounts[attribute])) {
        return kNoPlacement;
    }
    // The format counts the pieces of a frame in one byte.
    const auto piecesPerFrame = static_cast<uint8_t>(CountPiecesBefore(m_attributeCount));
    StreamReader reader = Reader();
    // With piece counts 2, 3 and 1, frame 2, attribute 1, piece 2 is placement 6 * 2 + 2 + 2 = 16,
    // which starts 96 bytes in.
    reader.Skip(kPlacementSize * (piecesPerFrame * frame + CountPiecesBefore(attribute) + piece));
    const uint16_t pieceImage = reader.U16();
    // The braces guarantee evaluation from left to right, so x is read before y.
    equipment->setOffset({reader.I16(), reader.I16()});
    return reader.Ok() ? pieceImage : kNoPlacement;
}

CGxEquipment::Part CGxEIDParser::ReadPart(StreamReader& reader) const {
    const uint16_t image = reader.U16();
    const uint8_t moduleId = reader.U8();
    CGxEquipment::Part part;
    part.x = reader.U8();
    part.y = reader.U8();
    // The part's five bytes have been read by now, so a missing module leaves the image null
    // without upsetting the position of the next part.
    CGxPZDMgr* images = m_modules ? findModuleImages(*m_modules, moduleId) : nullptr;
    if (reader.Ok() && images && images->IsOpen()) {
        part.image = Ref<CGxPZxBitmap>::Adopt(images->LoadImage(image));
    }
    return part;
}

bool CGxEIDParser::GetEquipImage(CGxEquipment* equipment, int pieceImage) {
    StreamReader reader = Reader();
    if (!equipment || !isBelow(pieceImage, reader.U16())) {
        return false;
    }
    // Entries vary in length, so the earlier ones must be walked: one with 3 parts takes a count
    // byte and 15 more.
    for (int i = 0; i < pieceImage && reader.Ok(); ++i) {
        reader.Skip(kPartSize * reader.U8());
    }
    std::vector<CGxEquipment::Part> parts(reader.U8());
    for (CGxEquipment::Part& part : parts) {
        part = ReadPart(reader);
    }
    if (!reader.Require(!parts.empty())) {
        return false;
    }
    equipment->setParts(std::move(parts));
    return true;
}

CGxEquipment* CGxEID::GetEquipment(int frame, int attribute, int piece) {
    CGxEIDParser* parser = GetParser();
    // `IsOpen` is tested before the parser is used, since there may be none.
    if (!IsOpen() || !parser->SeekIndexTable(EID_SECTION_PLACEMENT)) {
        return nullptr;
    }
    auto equipment = makeRef<CGxEquipment>();
    const int pieceImage = parser->GetCharConEquip(equipment.Get(), frame, attribute, piece);
    if (pieceImage == kNoPlacement || pieceImage == kAbsentPieceImage ||
        !parser->SeekIndexTable(EID_SECTION_PIECE_IMAGES) ||
        !parser->GetEquipImage(equipment.Get(), pieceImage)) {
        return nullptr;
    }
    // Hands the reference to the caller; on the failure paths above, the `Ref` releases the piece
    // instead.
    return equipment.Detach();
}
