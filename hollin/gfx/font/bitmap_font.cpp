/*
 * Loads the parts of a font, keeps its clip rectangle and decodes two-byte characters. Create
 * looks up the main screen, loads each named part through a loader that checks the bytes and
 * records views into them, and then selects the whole screen as the clip. The blocks are kept
 * beside the views because drawing reads glyphs straight from them. Any failure empties the whole
 * font.
 */
#include "hollin/gfx/font/bitmap_font.h"

#include <algorithm>
#include <new>

#include "hollin/gfx/font/johab.h"
#include "hollin/platform/runtime/resources.h"
#include "hollin/platform/runtime/screen_buffer.h"

namespace {

constexpr int kCreateFailed = -1;
constexpr uint8_t kDefaultSpacing = 2;

// Punctuation of KS X 1001 that is drawn with the nearest ASCII glyph.
constexpr int kMiddleDot = 0xA1A4;
constexpr int kTwoDotLeader = 0xA1A5;

// A length of 12 is tested as 12; 0 or less becomes SIZE_MAX, so that no read counts as past the
// end.
size_t sizeToTest(int length) {
    return length > 0 ? static_cast<size_t>(length) : SIZE_MAX;
}

}  // namespace

int GxCreateBFont(const char* hangulName, const char* asciiName, const char* extraName,
                  CGxBFont*& font) {
    font = new (std::nothrow) CGxBFont();
    if (font == nullptr) {
        return M_E_NOMEMORY;
    }
    const int result = font->Create(hangulName, asciiName, extraName);
    if (result != 0) {
        GxDeleteBFont(font);
        font = nullptr;
    }
    return result;
}

void GxDeleteBFont(CGxBFont* font) {
    delete font;
}

// The parts load in turn and the first failure stops the chain, after which Delete drops those
// already loaded. The clip comes last because it is computed from the screen's width and height.
int CGxBFont::Create(const char* hangulName, const char* asciiName, const char* extraName) {
    m_letterSpacing = kDefaultSpacing;
    m_lineSpacing = kDefaultSpacing;
    m_screen = GcxGetMainScreenBuffer();
    const bool hasScreen = m_screen != nullptr && m_screen->frameBuffer != nullptr;
    const bool hasPart = hangulName != nullptr || asciiName != nullptr || extraName != nullptr;
    if (!hasScreen || !hasPart || !loadPart(asciiName, &CGxBFont::SetEngFont, m_asciiBlock) ||
        !loadPart(hangulName, &CGxBFont::SetHanFont, m_hangulBlock) ||
        !loadPart(extraName, &CGxBFont::SetExtraFont, m_extraBlock)) {
        Delete();
        return kCreateFailed;
    }
    m_screenWidth = m_screen->frameBuffer->width;
    m_screenHeight = m_screen->frameBuffer->height;
    SetClipRect(nullptr);
    return 0;
}

void CGxBFont::Delete() {
    reset();
}

// Assigning an empty font drops the blocks together with the views into them, and also resets
// colour, spacing, clip and parser.
void CGxBFont::reset() {
    *this = CGxBFont();
}

bool CGxBFont::loadPart(const char* name, PartLoader loader, KnlBuffer& block) {
    if (name == nullptr) {
        return true;
    }
    block = SetFont(name, loader);
    return block != nullptr;
}

// The loader stores pointers into this block, so the caller must keep the returned buffer for as
// long as the part is used.
KnlBuffer CGxBFont::SetFont(const char* name, PartLoader loader) {
    int length = 0;
    KnlBuffer data(GcxLoadResData(name, &length));
    if (!data || !(this->*loader)(data.get(), length)) {
        return nullptr;
    }
    return data;
}

bool CGxBFont::SetHanFont(const uint8_t* data, int length) {
    const std::optional<HangulGlyphs> glyphs = readHangulGlyphs(data, sizeToTest(length));
    if (glyphs) {
        m_hangul = *glyphs;
        // The tallest part loaded so far sets the line height for all of them.
        m_fontHeight = std::max(m_fontHeight, glyphs->initials.height);
    }
    return glyphs.has_value();
}

bool CGxBFont::SetEngFont(const uint8_t* data, int length) {
    return setPlainPart(m_ascii, kAsciiGlyphCount, data, length);
}

bool CGxBFont::SetExtraFont(const uint8_t* data, int length) {
    return setPlainPart(m_extra, kExtraGlyphCount, data, length);
}

bool CGxBFont::setPlainPart(GlyphSet& part, int glyphCount, const uint8_t* data, int length) {
    const std::optional<GlyphSet> glyphs = readPlainGlyphs(data, sizeToTest(length), glyphCount);
    if (glyphs) {
        part = *glyphs;
        m_fontHeight = std::max(m_fontHeight, glyphs->height);
    }
    return glyphs.has_value();
}

// The rectangle is moved down by the reserved rows and cut to the screen. With 20 such rows on a
// 240 x 320 screen, x -10, y 0, w 50, h 40 becomes x 0, y 20, w 40, h 40.
void CGxBFont::SetClipRect(const TGXRECT* rect) {
    const int topRows = m_screen != nullptr ? m_screen->topRows : 0;
    if (rect != nullptr) {
        const int left = std::max<int>(rect->x, 0);
        const int top = std::max(rect->y + topRows, 0);
        const int right = std::min(rect->x + rect->w, m_screenWidth);
        const int bottom = std::min(rect->y + topRows + rect->h, m_screenHeight);
        if (left < right && top < bottom) {
            m_clip = makeRect(left, top, right - left, bottom - top);
            return;
        }
    }
    m_clip = makeRect(0, topRows, m_screenWidth, m_screenHeight - topRows);
}

// The two punctuation codes are compared before any conversion: bytes 0xA1 and 0xA4 join to 0xA1A4
// and give '.' with the ASCII width.
CGxBFont::WideCharacter CGxBFont::decodeWide(uint8_t lead, uint8_t trail, bool convert) const {
    const int code = (lead << 8) | trail;
    if (code == kMiddleDot || code == kTwoDotLeader) {
        return {code == kMiddleDot ? '.' : ':', m_ascii.width};
    }
    const int johab = convert ? KS2TG(code) : code;
    // `kNoJohabCode` has that field too, and so takes the room of a symbol.
    const bool isSymbol = splitJohab(johab).initial == kExtraGlyphField;
    return {johab, isSymbol ? m_extra.width : m_hangul.initials.width};
}
