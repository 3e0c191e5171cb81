#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "hollin/gfx/blit/run_codes.h"
#include "hollin/gfx/source/reference.h"
#include "hollin/platform/mc/frame_buffer.h"

/// Has room for every index that a run code can name; those from `count` on are black.
struct ColourTable {
    std::array<Pixel16, kRunPaletteCapacity> colours{};
    uint16_t count = 0;
};

/// Palettes and palette switchers pass tables around without copying; the last user frees one.
using SharedColours = std::shared_ptr<ColourTable>;

/// The table of a file's little-endian RGB565 values. Null when there are none or too many.
SharedColours decodeColours(const std::vector<uint8_t>& bytes);

/// The palette of run-length images. Changing its colours recolours every image that holds it.
class CGxPalette16 : public CGxReference {
public:
    CGxPalette16() = default;
    /// `count` black entries.
    explicit CGxPalette16(int count);
    CGxPalette16(const Pixel16* colours, int count) { CopyPalette(colours, count); }
    explicit CGxPalette16(SharedColours table) { SetPalette(std::move(table)); }
    CGxPalette16(const CGxPalette16& other) : CGxReference() { CopyPalette(&other); }

    void ForceDelete() override { DeletePalette(); }

    /// These three refuse when there are no colours to take or the palette has some already.
    bool SetPalette(SharedColours table);
    bool CopyPalette(const Pixel16* colours, int count);
    bool CopyPalette(const CGxPalette16* other);
    void DeletePalette() { m_table.reset(); }
    /// `DeletePalette` and `SetPalette` in one, except that a null table changes nothing.
    bool ReplacePalette(SharedColours table);

    const SharedColours& GetTable() const { return m_table; }
    /// `kRunPaletteCapacity` entries, or null.
    Pixel16* GetColours() const { return m_table ? m_table->colours.data() : nullptr; }
    int GetCount() const { return m_table ? m_table->count : 0; }
    explicit operator Pixel16*() const { return GetColours(); }

private:
    SharedColours m_table;
};
