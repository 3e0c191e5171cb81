/*
 * Maps characters to the quads of a texture and measures text. A character's place in `chars` is
 * the number of its quad. `advanceOf` is the one measure of a pen step: `stringWidth` adds it up,
 * and line breaking and glyph placement use it too, which keeps measured and drawn widths in step.
 */
#include "ksr/engine/scene/text/font.h"

#include <GLES/gl.h>

#include <cmath>

#include "ksr/engine/foundation/containers/ns_dictionary.h"
#include "ksr/engine/foundation/math/scalar_math.h"
#include "ksr/engine/graphics/texture_2d.h"

namespace {

/// A high-resolution font gives its spacing in texels, three of them to two logical units.
int wvgaToLogical(double texels) {
    // Only the end result is truncated: 10 texels give 20 / 3, hence 6.
    return truncateToInt(texels * 2 / 3);
}

}  // namespace

// All the arguments may be null, which gives a font without any glyphs. An empty set of pairs is
// not kept, so that `getCharOffset` can skip the lookup.
Font* Font::initWithVariableSizeCharscharMapFileKerning(NSString* characterMap, Texture2D* glyphs,
                                                        NSMutableDictionary* pairs) {
    initWithTexture(glyphs);
    isWvga = glyphs != nullptr && glyphs->wvga;
    chars = (new NSString)->initWithString(characterMap);
    if (pairs != nullptr && pairs->count() > 0) {
        kerning = retained(pairs);
    }
    return this;
}

void Font::dealloc() {
    releaseAndClear(chars);
    releaseAndClear(kerning);
    Image::dealloc();
}

void Font::draw() {}

// Call it after the initialiser, which sets `isWvga`. `yOffset` is stored as given, even for a
// high-resolution font.
void Font::setCharOffsetLineOffsetSpaceWidth(float letterSpacing, float lineSpacing, float space,
                                             float glyphOffsetY) {
    const auto logical = [this](float value) {
        return isWvga ? static_cast<float>(wvgaToLogical(value)) : value;
    };
    charOffset = logical(letterSpacing);
    lineOffset = logical(lineSpacing);
    spaceWidth = logical(space);
    yOffset = glyphOffsetY;
}

int Font::getCharQuad(unichar character) {
    const size_t quadCount = texture != nullptr ? texture->quadsCount : 0;
    // Searches only as many characters as there are quads, so the result is a valid quad. With the
    // map "ABCD" and three quads, "D" has no glyph.
    const size_t index = chars->characters().substr(0, quadCount).find(character);
    return index != StringRef::npos ? static_cast<int>(index) : kNoGlyph;
}

int Font::glyphOf(unichar character) {
    return character == U' ' || character == U'\n' ? kNoGlyph : getCharQuad(character);
}

float Font::fontHeight() {
    // The first quad's height stands for the whole font.
    return quadRectOf(texture, 0).h;
}

void Font::drawQuadWOBindAtXY(int quad, float left, float top) {
    const Rectangle rect = quadRectOf(texture, quad);
    const Quad2D texels = quadCoordinatesOf(texture, quad);
    const Quad3D vertices = makeQuad3D({left, top + yOffset, rect.w, rect.h});
    // GL reads these arrays during `glDrawArrays`, so the locals need to last only until then.
    glVertexPointer(3, GL_FLOAT, 0, &vertices);
    glTexCoordPointer(2, GL_FLOAT, 0, &texels);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, kCornersPerQuad);
}

// A glyph 12.6 wide with a spacing of 2 moves the pen by 12 + 2 = 14, or by 12 at the end of the
// text, where no gap follows.
float Font::advanceOf(StringRef text, int index) {
    if (text[index] == U' ') {
        return spaceWidth + getCharOffset(this, text, index);
    }
    const int quad = glyphOf(text[index]);
    if (quad == kNoGlyph) {
        return 0;
    }
    return std::trunc(quadRectOf(texture, quad).w) + getCharOffset(this, text, index);
}

float Font::stringWidth(StringRef text) {
    float total = 0;
    for (int index = 0; index < static_cast<int>(text.size()); ++index) {
        total += advanceOf(text, index);
    }
    return total;
}

int getCharOffset(Font* font, StringRef text, int index) {
    if (index + 1 >= static_cast<int>(text.size())) {
        return 0;
    }
    if (font->kerning != nullptr) {
        // A pair's gap replaces the letter spacing and is not added to it.
        if (NSObject* entry = font->kerning->objectForText(text.substr(index, 2))) {
            const int gap = static_cast<NSString*>(entry)->intValue();
            return font->isWvga ? wvgaToLogical(gap) : gap;
        }
    }
    return truncateToInt(font->charOffset);
}
