// A bitmap font: a texture with one quad for each character of a map.
#pragma once

#include "ksr/engine/foundation/strings/ns_string.h"
#include "ksr/engine/scene/image/image.h"

class NSMutableDictionary;

class Font : public Image {
public:
    static constexpr int kNoGlyph = -1;

    void dealloc() override;
    /// Draws nothing: a `Text` does the drawing.
    void draw() override;

    virtual Font* initWithVariableSizeCharscharMapFileKerning(NSString* characterMap,
                                                              Texture2D* glyphs,
                                                              NSMutableDictionary* pairs);
    /// `kNoGlyph` for a character that the font lacks.
    virtual int getCharQuad(unichar character);
    /// The caller has bound the texture.
    virtual void drawQuadWOBindAtXY(int quad, float left, float top);
    virtual float stringWidth(StringRef text);
    virtual float fontHeight();
    virtual void setCharOffsetLineOffsetSpaceWidth(float letterSpacing, float lineSpacing,
                                                   float space, float glyphOffsetY);

    /// The quad that a text shows for the character: none for a space or a newline.
    int glyphOf(unichar character);
    /// How far character `index` moves the pen. One without a glyph, a space aside, takes no room.
    float advanceOf(StringRef text, int index);

    NSString* chars = nullptr;
    float charOffset = 0;
    float lineOffset = 0;
    float spaceWidth = 0;
    float yOffset = 0;
    bool isWvga = false;
    NSMutableDictionary* kerning = nullptr;  ///< Two characters to their gap; null without pairs.
};

/// The gap after character `index`: its kerning with the next one, else the letter spacing.
int getCharOffset(Font* font, StringRef text, int index);
