// Replacement palettes for the images of a sprite file.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "hollin/gfx/image/palette/mpl_format.h"
#include "hollin/gfx/image/palette/palette16.h"
#include "hollin/gfx/source/container_base.h"

class CGxPZDMgr;

struct tagChangePalette {
    std::vector<uint8_t> colours;  ///< As in the file: RGB565 values or red, green, blue triples.
    std::vector<uint8_t> map;      ///< The entry that each colour replaces; empty for "in order".
    bool rgb565 = false;
};

struct ChangePaletteDeleter {
    void operator()(tagChangePalette* record) const;
};
using ChangePalettePtr = std::unique_ptr<tagChangePalette, ChangePaletteDeleter>;

class CGxMPLParser : public CGxPZxParserBase {
public:
    bool Open() override;
    void Close() override;

    /// Whole palette `index`. Null when the file has none of that number or it is damaged.
    ChangePalettePtr GetChangeAllPalette(int index);
    /// Sub-palette `sub` of the first set for image `id`, without colours when the set has fewer.
    /// Null when there is no such set or it is damaged.
    ChangePalettePtr GetChangePalette(int id, int sub);
    static void DeleteCHPAL(tagChangePalette** record);

    GxMplLayout GetLayout() const { return static_cast<GxMplLayout>(m_kind >> kMplLayoutShift); }
    bool HoldsWholePalettes() const;
    /// Whole palettes or sets.
    int GetCount() const { return m_count; }

private:
    bool IsRgb565() const;
    bool IsMapped() const;
    uint32_t ColourSize() const;
    uint32_t RecordSize(uint32_t colours) const;
    ChangePalettePtr ReadColours(StreamReader& reader, uint32_t colours) const;

    std::vector<uint16_t> m_ids;
    uint16_t m_count = 0;
    uint8_t m_kind = 0;
};

class CGxMPL : public CGxPZxBase {
public:
    CGxMPLParser* CreateParser() override { return EnsureParser<CGxMPLParser>(); }
    GxContentsType GetContentsType() const override { return GXPZX_CONTENTS_MPL; }
    int GetTotalContentsCount() const override { return IsOpen() ? GetParser()->GetCount() : 0; }

    CGxMPLParser* GetParser() const { return ParserAs<CGxMPLParser>(); }
    bool HasLayout(GxMplLayout layout) const {
        return IsOpen() && GetParser()->GetLayout() == layout;
    }

    /// Whole palette `index`; null unless the file is open and has it in RGB565.
    SharedColours GetColours16(int index);
    /// The change that effect code `code` asks for; null unless the file is open and has one.
    ChangePalettePtr GetEffectChange(uint16_t image, uint8_t code);

    /// Replaces the colours that the run-length images of `images` share by whole palette `index`
    /// of the file. On failure they stay as they were.
    static bool ChangePalette(const char* path, uint32_t sourceWord, CGxPZDMgr* images, int index);
};
