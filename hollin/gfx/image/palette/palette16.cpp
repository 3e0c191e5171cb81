/*
 * Builds and exchanges the colour tables of run-length images. New tables come from blackTable,
 * which checks the count, and are then filled in; a palette only swaps its pointer to one, so
 * other holders of the old table keep their colours.
 */
#include "hollin/gfx/image/palette/palette16.h"

#include <algorithm>
#include <utility>

#include "hollin/gfx/image/pzd_format.h"
#include "hollin/platform/runtime/byte_reader.h"

namespace {

SharedColours blackTable(int count) {
    if (count < 1 || count > kRunPaletteCapacity) {
        return nullptr;
    }
    auto table = std::make_shared<ColourTable>();
    table->count = static_cast<uint16_t>(count);
    return table;
}

}  // namespace

SharedColours decodeColours(const std::vector<uint8_t>& bytes) {
    // Two bytes make a colour, so 32 bytes give 16 entries and an odd last byte is ignored.
    SharedColours table = blackTable(static_cast<int>(bytes.size() / kRgb565ColourSize));
    ByteReader reader(bytes.data(), bytes.size());
    for (size_t i = 0; table && i < table->count; ++i) {
        table->colours[i] = reader.u16();
    }
    return table;
}

CGxPalette16::CGxPalette16(int count) : m_table(blackTable(count)) {}

bool CGxPalette16::SetPalette(SharedColours table) {
    return !m_table && ReplacePalette(std::move(table));
}

bool CGxPalette16::CopyPalette(const Pixel16* colours, int count) {
    // Installing the black table first checks both the count and that the palette is empty, so the
    // copy below writes to a new table that no one else shares.
    if (colours == nullptr || !SetPalette(blackTable(count))) {
        return false;
    }
    std::copy_n(colours, count, m_table->colours.begin());
    return true;
}

bool CGxPalette16::CopyPalette(const CGxPalette16* other) {
    // An empty `other` gives null colours and is refused.
    return other != nullptr && CopyPalette(other->GetColours(), other->GetCount());
}

bool CGxPalette16::ReplacePalette(SharedColours table) {
    if (!table) {
        return false;
    }
    m_table = std::move(table);
    return true;
}
