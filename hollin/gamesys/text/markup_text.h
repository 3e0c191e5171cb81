// Lays out, draws and measures CP949 text with markup:
//
//     !L !C !R    align this line and the following ones left, in the centre, or right
//     !N          end the line
//     !cRRGGBB    draw in this colour from here on; it stays in the font afterwards
//
// Any other '!' is an ordinary one. Lines break at blanks, so a long word overflows its box.
#pragma once

#include <cstdint>

#include "hollin/gamesys/text/align.h"

class CGxBFont;

struct tagGsBBFDrawInfo {
    int32_t lines = 0;     ///< Skipped ones included.
    int32_t consumed = 0;  ///< The index of the first byte that was not laid out.
    int32_t widest = 0;    ///< In pixels, skipped lines included.
    int32_t height = 0;    ///< Of the lines shown, without a gap below the last.
};

/// Made for a call or two. Without a font in the drawing facade it draws and measures nothing.
class CGsStringBBF {
public:
    /// As a width, a length, a number of lines or a line height: whatever the text and font need.
    static constexpr int kAuto = -1;

    explicit CGsStringBBF(bool keepLeadingBlanks);
    virtual ~CGsStringBBF() = default;

    /// Draws bytes as they are, markup or not. An `EnumGsAlign` goes by the whole text's width.
    virtual void Draw(const char* text, int x, int y, int length, int start, int align,
                      bool unused);
    /// An RGB565 pixel.
    virtual void SetFontColor(uint32_t color);
    /// Measures bytes as they are, markup or not.
    virtual int GetStrWidth(const char* text, int length, int start);

    /// Wraps the text in a box `width` wide and gives the number of lines. The lines before
    /// `firstLine` are skipped. With `info` it only measures.
    int DrawBBF(const char* text, int x, int y, int width, int length = kAuto, int maxLines = kAuto,
                int firstLine = 0, int lineHeight = kAuto, tagGsBBFDrawInfo* info = nullptr);
    /// One line, `lineWidth` wide, aligned on x. Its colours take effect even without `draw`.
    void BBFDrawer(const char* text, int x, int y, int lineWidth, int length, int align, bool draw);

    /// The number of bytes that are not markup.
    static int bbf_strlen(const char* text);

private:
    CGxBFont* m_font = nullptr;  ///< Not owned.
    bool m_keepLeadingBlanks = false;
};
