/*
 * Reads palette files and hands out their colours as records or as shared RGB565 tables. Open
 * reads the kind byte first, because its layout decides the width of the count, whether image ids
 * follow, and later the size of every record. Lookups then seek to an item through the index table
 * and end in ReadColours, which turns the bytes into a record. CGxMPL wraps the parser with checks
 * that the file is open and has the wanted layout.
 */
#include "hollin/gfx/image/palette/mpl.h"

#include <algorithm>
#include <utility>

#include "hollin/gfx/image/pzd_manager.h"

void ChangePaletteDeleter::operator()(tagChangePalette* record) const {
    // Takes the address of this function's own copy of the pointer, so the nulling in DeleteCHPAL
    // has no effect on the smart pointer.
    CGxMPLParser::DeleteCHPAL(&record);
}

bool CGxMPLParser::Open() {
    if (!CGxPZxParserBase::Open()) {
        return false;
    }
    // The base may succeed on a file that is open already; reading the header again is then
    // skipped.
    if (IsOpen()) {
        return true;
    }
    StreamReader reader = Reader();
    m_kind = reader.U8();
    m_count = HoldsWholePalettes() ? reader.U8() : reader.U16();
    m_ids.clear();
    // Testing the reader on each pass ends the loop early in a short file, whatever count it
    // claims.
    while (!HoldsWholePalettes() && reader.Ok() && m_ids.size() < m_count) {
        m_ids.push_back(reader.U16());
    }
    if (reader.Ok() && ReadIndexTable(m_count)) {
        MarkOpened();
    }
    return IsOpen();
}

void CGxMPLParser::Close() {
    CGxPZxParserBase::Close();
    m_ids.clear();
    m_count = 0;
    m_kind = 0;
}

ChangePalettePtr CGxMPLParser::GetChangeAllPalette(int index) {
    if (!IsOpen() || !HoldsWholePalettes()) {
        return nullptr;
    }
    StreamReader reader = ItemReader(index);
    const uint8_t count = reader.U8();
    // A byte cannot hold 256, so 0 stands for it.
    return ReadColours(reader, count == 0 ? kMplFullPalette : count);
}

ChangePalettePtr CGxMPLParser::GetChangePalette(int id, int sub) {
    const auto set = std::find(m_ids.begin(), m_ids.end(), id);
    if (!IsOpen() || set == m_ids.end()) {
        return nullptr;
    }
    // The position of an id in m_ids is also the item number of its set, so the ids must stay in
    // file order.
    StreamReader reader = ItemReader(static_cast<int>(set - m_ids.begin()));
    const uint8_t subCount = reader.U8();
    if (sub < 0 || sub >= subCount) {
        return ChangePalettePtr(reader.Ok() ? new tagChangePalette : nullptr);
    }
    // Sub-palettes vary in length and have no index, so each earlier one is stepped over by its
    // own count byte. For `sub` 2, two counts and their records are passed before the wanted count
    // is read.
    for (int skipped = 0; skipped < sub; ++skipped) {
        reader.Skip(RecordSize(reader.U8()));
    }
    return ReadColours(reader, reader.U8());
}

void CGxMPLParser::DeleteCHPAL(tagChangePalette** record) {
    delete std::exchange(*record, nullptr);
}

bool CGxMPLParser::HoldsWholePalettes() const {
    return GetLayout() == GXMPL_WHOLE_RGB || GetLayout() == GXMPL_WHOLE_565;
}

bool CGxMPLParser::IsRgb565() const {
    const GxMplLayout layout = GetLayout();
    return layout == GXMPL_WHOLE_565 || layout == GXMPL_SET_565 || layout == GXMPL_SET_MAPPED_565;
}

bool CGxMPLParser::IsMapped() const {
    // Tests for what is not mapped, so that an unknown layout such as 9 counts as mapped, in step
    // with IsRgb565, which takes it for 24-bit.
    return !HoldsWholePalettes() && GetLayout() != GXMPL_SET_RGB && GetLayout() != GXMPL_SET_565;
}

uint32_t CGxMPLParser::ColourSize() const {
    return IsRgb565() ? kRgb565ColourSize : kRgbColourSize;
}

uint32_t CGxMPLParser::RecordSize(uint32_t colours) const {
    const uint32_t trailer = (m_kind & kMplTrailerMask) != 0 ? kMplTrailerSize : 0;
    // Excludes the count byte. Ten mapped RGB565 colours with a trailer take 10 * (2 + 1) + 4 = 34
    // bytes.
    return colours * (ColourSize() + (IsMapped() ? 1 : 0)) + trailer;
}

ChangePalettePtr CGxMPLParser::ReadColours(StreamReader& reader, uint32_t colours) const {
    // Fetching the whole record at once lets one check cover the loop below. The trailer is
    // fetched too, but the loop ends before it.
    const std::vector<uint8_t> bytes = reader.Bytes(RecordSize(colours));
    if (!reader.Ok()) {
        return nullptr;
    }
    ChangePalettePtr record(new tagChangePalette);
    record->rgb565 = IsRgb565();
    const uint8_t* at = bytes.data();
    for (uint32_t i = 0; i < colours; ++i) {
        if (IsMapped()) {
            record->map.push_back(*at++);
        }
        record->colours.insert(record->colours.end(), at, at + ColourSize());
        at += ColourSize();
    }
    return record;
}

SharedColours CGxMPL::GetColours16(int index) {
    if (!HasLayout(GXMPL_WHOLE_565)) {
        return nullptr;
    }
    const ChangePalettePtr palette = GetParser()->GetChangeAllPalette(index);
    return palette ? decodeColours(palette->colours) : nullptr;
}

ChangePalettePtr CGxMPL::GetEffectChange(uint16_t image, uint8_t code) {
    // Code 7 asks for sub-palette 2. A file of whole palettes has no ids, so the search there
    // gives null.
    return IsOpen() ? GetParser()->GetChangePalette(image, code - EFFECT_PALETTE_FIRST) : nullptr;
}

bool CGxMPL::ChangePalette(const char* path, uint32_t sourceWord, CGxPZDMgr* images, int index) {
    CGxPalette16* palette = images != nullptr ? images->GetPalette16() : nullptr;
    CGxMPL file;
    if (palette == nullptr || !file.SetSource(path, sourceWord) || !file.Open()) {
        return false;
    }
    // The table is shared, not tied to `file`, so it outlives the closing of the file on return.
    return palette->ReplacePalette(file.GetColours16(index));
}
