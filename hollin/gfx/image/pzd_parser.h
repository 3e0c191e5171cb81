#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "hollin/gfx/image/pzd_format.h"
#include "hollin/gfx/source/parser_base.h"

/// What a parser learns about one image beside its pixels.
struct tagImageInfo {
    /// The image's own palette as the file has it: triples, RGB565 colours or global indexes.
    std::vector<uint8_t> palette;
    int paletteCount = 0;
    uint32_t dataSize = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    uint8_t keptByte = 0;  ///< Run-length images only.
};

/// An image's pixel rows or run codes; nothing when it could not be decoded.
using ImageData = std::optional<std::vector<uint8_t>>;

class CGxPZDParser : public CGxPZxParserBase {
public:
    struct Header {
        uint8_t type = 0;
        uint16_t count = 0;
        uint8_t flags = 0;
    };

    explicit CGxPZDParser(uint8_t kind = GXPZD_KIND_NORMAL)
        : CGxPZxParserBase(kPzdVersion), m_requiredKind(kind) {}

    bool Open() override;
    void Close() override;
    /// With `check` the four bytes of the file header come first. False for another type of PZD.
    virtual bool DecodeHeader(bool check);
    virtual ImageData DecodeImageData(uint16_t index, tagImageInfo* info);

    /// Replaces the global palette; with no triples the file's own comes back.
    void SetPalette(std::vector<uint8_t> triples);
    /// The current global palette, as red, green, blue triples and as blue, green, red, 0 quads.
    const std::vector<uint8_t>& GetPalette() const { return m_palette; }
    const std::vector<uint8_t>& GetBitmapPalette() const { return m_bitmapPalette; }

    const Header& GetHeader() const { return m_header; }
    /// The manager's kind byte, whose low four bits are the type that the file must have.
    uint8_t GetRequiredKind() const { return m_requiredKind; }
    void SetRequiredKind(uint8_t kind) { m_requiredKind = kind; }

protected:
    /// Reads what lies between the header and the first record, the index table included.
    virtual bool DecodeTables();

    bool ReadHeader(bool check, uint32_t bytesBeforeFlags);
    bool HasRequiredType() const { return m_header.type == (m_requiredKind & kPzdTypeMask); }
    /// False for a palette without colours, too.
    bool ReadGlobalPalette();
    static void ReadPalette(StreamReader& reader, uint32_t entrySize, tagImageInfo* info);
    static ImageData ReadPixelRows(StreamReader& reader, tagImageInfo* info);

    Header m_header;

private:
    void UpdateBitmapPalette();

    std::vector<uint8_t> m_palette;
    std::vector<uint8_t> m_bitmapPalette;
    std::optional<std::vector<uint8_t>> m_savedPalette;  ///< The file's, while it is replaced.
    uint8_t m_requiredKind = GXPZD_KIND_NORMAL;
};
