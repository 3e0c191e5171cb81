// Draws and measures CP949 text with one-bit glyphs in one colour, straight into the main screen.
#pragma once

#include <array>
#include <cstdint>

#include "hollin/gfx/font/font_file.h"
#include "hollin/platform/mc/kernel.h"
#include "hollin/platform/runtime/geometry.h"

class CGxBFont;
struct CGcxScreenBuffer;

/// Lets its owner give bytes of a text a meaning of their own, a colour change for example.
class CGxBFontParser {
public:
    /// Whether `byte` is a control byte that takes no room.
    virtual bool IsControlByte(uint8_t byte) = 0;
    /// Offered each byte before it is drawn; true keeps it from being drawn.
    virtual bool ConsumeByte(uint8_t byte, CGxBFont* font) = 0;

protected:
    ~CGxBFontParser() = default;
};

class CGxBFont {
public:
    /// As a text's length: up to its terminating NUL.
    static constexpr int kWholeText = -1;
    /// As a width: lines break only at '\n'.
    static constexpr int kNoWrap = 0;

    using PartLoader = bool (CGxBFont::*)(const uint8_t* data, int length);

    /// Loads the ".ft2" resources whose names are not null. 0, or -1 with the font left empty.
    int Create(const char* hangulName, const char* asciiName, const char* extraName);
    void Delete();

    /// The resource, if `loader` accepts it. The font draws from it for as long as it is in use.
    KnlBuffer SetFont(const char* name, PartLoader loader);
    // `data` stays the caller's and must outlive its use. A length of 0 or less is not tested.
    bool SetHanFont(const uint8_t* data, int length);
    bool SetEngFont(const uint8_t* data, int length);
    bool SetExtraFont(const uint8_t* data, int length);

    /// A pixel of the screen's own depth.
    void SetColor(uint32_t color) { m_color = color; }
    uint32_t GetColor() const { return m_color; }
    void SetHSpace(int pixels) { m_letterSpacing = static_cast<uint8_t>(pixels); }
    int GetHSpace() const { return m_letterSpacing; }
    void SetVSpace(int pixels) { m_lineSpacing = static_cast<uint8_t>(pixels); }
    int GetVSpace() const { return m_lineSpacing; }
    int GetFontHeight() const { return m_fontHeight; }

    /// Null, or a rectangle that misses the screen, selects the whole screen.
    void SetClipRect(const TGXRECT* rect);
    /// In rows of the frame buffer: unlike every other y, it includes the reserved top rows.
    const TGXRECT* GetClipRect() const { return &m_clip; }
    /// Not owned.
    void SetParser(CGxBFontParser* parser) { m_parser = parser; }

    /// A `width` above 0 wraps the lines. Two-byte codes are KS X 1001 with `convert`, else Johab.
    void DrawText(const char* text, int length, int x, int y, int width, bool dropLeadingBlanks,
                  bool convert);
    /// The size of such a text; either pointer may be null. Gives the number of bytes examined.
    int CalcDrawSize(const char* text, int length, int* outWidth, int* outHeight, int width,
                     bool dropLeadingBlanks, bool convert) const;

    /// Draws the syllable of three five-bit Johab fields.
    void DrawHan(int x, int y, int initialField, int vowelField, int finalField);
    void DrawFont(int x, int y, int w, int h, const uint8_t* bits) const;
    /// Adds a glyph to the syllable being composed, `shift` pixels later in reading order.
    void CombineHan(const uint8_t* glyph, int shift);

private:
    class Pen;
    class Ruler;

    /// A two-byte character: its glyph code (ASCII, Johab or -1) and the width of its glyph.
    struct WideCharacter {
        int code = 0;
        int width = 0;
    };

    void reset();
    bool loadPart(const char* name, PartLoader loader, KnlBuffer& block);
    bool setPlainPart(GlyphSet& part, int glyphCount, const uint8_t* data, int length);
    WideCharacter decodeWide(uint8_t lead, uint8_t trail, bool convert) const;
    void drawGlyph(int x, int y, const GlyphSet& part, int number) const;
    void drawWide(int x, int y, int code);
    bool takesRoom(uint8_t byte) const {
        return m_parser == nullptr || !m_parser->IsControlByte(byte);
    }
    int asciiAdvance() const { return m_ascii.width + m_letterSpacing; }
    int linePitch() const { return m_fontHeight + m_lineSpacing; }

    KnlBuffer m_hangulBlock;
    KnlBuffer m_asciiBlock;
    KnlBuffer m_extraBlock;
    HangulGlyphs m_hangul;
    GlyphSet m_ascii;
    GlyphSet m_extra;
    std::array<uint8_t, kMaxGlyphSize> m_combineBuffer{};

    CGcxScreenBuffer* m_screen = nullptr;
    int m_screenWidth = 0;
    int m_screenHeight = 0;
    TGXRECT m_clip;
    uint32_t m_color = 0;
    uint8_t m_letterSpacing = 0;
    uint8_t m_lineSpacing = 0;
    int m_fontHeight = 0;
    CGxBFontParser* m_parser = nullptr;
};

/// 0, or a negative code with `font` null.
int GxCreateBFont(const char* hangulName, const char* asciiName, const char* extraName,
                  CGxBFont*& font);
void GxDeleteBFont(CGxBFont* font);
