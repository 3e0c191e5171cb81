/*
 * Lays a string out in lines and keeps the glyphs as quads in a drawer, so that drawing needs no
 * further layout. `setStringandWidth` runs the steps in order: it stores the string, makes room in
 * the drawer, settles the wrap width, has `formatText` break the lines and has
 * `updateDrawerValues` place them. Each step relies on the ones before it. Subclasses can step in
 * at `formatText` and `drawGlyphs`.
 */
#include "ksr/engine/scene/text/text.h"

#include <GLES/gl.h>

#include <algorithm>
#include <cmath>

#include "ksr/engine/app/application.h"
#include "ksr/engine/foundation/containers/dynamic_array.h"
#include "ksr/engine/foundation/data/xml_node.h"
#include "ksr/engine/foundation/math/scalar_math.h"
#include "ksr/engine/resources/resource_mgr.h"
#include "ksr/engine/scene/image/image_multi_drawer.h"
#include "ksr/engine/scene/text/line_breaker.h"

namespace {

constexpr int kInitialCapacity = 10;
constexpr int kDotCount = 3;

// Takes the place of a null font, so that `font` can be used without a check.
Font* fontWithoutGlyphs() {
    return autoreleased(new Font)->initWithVariableSizeCharscharMapFileKerning(nullptr, nullptr,
                                                                               nullptr);
}

}  // namespace

FormattedString* FormattedString::initWithStringAndWidth(NSString* line, float lineWidth) {
    string = retained(line);
    width = lineWidth;
    return this;
}

void FormattedString::dealloc() {
    releaseAndClear(string);
    NSObject::dealloc();
}

Font* fontWithResID(int resID) {
    return Application::sharedResourceMgr()->getResourceAs<Font>(resID);
}

Text* Text::createWithFontandString(int fontResID, NSString* text) {
    Text* element = autoreleased(new Text)->initWithFont(fontWithResID(fontResID));
    element->setString(text);
    return element;
}

Text* Text::createFromXML(XMLNode* node) {
    Text* text = autoreleased(new Text)->initWithFont(fontWithResID(node->intAttr(U"font")));
    // Read before the string is set, because the layout depends on it.
    if (node->hasAttr(U"align")) {
        text->align = parseAlignmentString(node->stringAttr(U"align"));
    }
    if (node->hasAttr(U"string")) {
        NSString* content = Application::sharedResourceMgr()->getString(node->intAttr(U"string"));
        text->setStringandWidth(content,
                                node->hasAttr(U"width") ? node->floatAttr(U"width") : kUnlimited);
    }
    if (node->hasAttr(U"height")) {
        text->maxHeight = node->floatAttr(U"height");
    }
    return text;
}

Text* Text::initWithFont(Font* newFont) {
    BaseElement::init();
    font = retained(newFont != nullptr ? newFont : fontWithoutGlyphs());
    formattedStrings = (new DynamicArray)->init();
    width = -1;
    height = -1;
    drawer = new ImageMultiDrawer;
    drawer->initWithImageandCapacity(font, kInitialCapacity);
    drawer->numberOfQuadsToDraw = 0;
    return this;
}

void Text::dealloc() {
    releaseAndClear(drawer);
    releaseAndClear(string);
    releaseAndClear(font);
    releaseAndClear(formattedStrings);
    BaseElement::dealloc();
}

void Text::setString(NSString* text) {
    setStringandWidth(text, kUnlimited);
}

void Text::setStringandWidth(NSString* text, float lineWidth) {
    assignRetained(string, text != nullptr ? text : NSS(U""));
    // Each character takes at most one quad, and a cut text adds three dots: "hello" reserves 8.
    drawer->resizeCapacity(string->length() + kDotCount);
    drawer->clearQuads();
    // `kUnlimited` gives way to the width of the whole string here, so line breaking and alignment
    // have a real width to work with.
    wrapWidth = lineWidth == kUnlimited ? font->stringWidth(string) : lineWidth;
    formatText();
    updateDrawerValues();
}

NSString* Text::getString() {
    return string;
}

void Text::setAlignment(int alignment) {
    align = alignment;
}

void Text::formatText() {
    formattedStrings->removeAllObjects();
    for (const _NSRange range : breakLines(*font, string, wrapWidth, wrapLongWords)) {
        NSString* line = string->substringWithRange(range);
        // The line is measured as a string of its own, so its last character adds no gap.
        formattedStrings->addObject(
            autoreleased(new FormattedString)
                ->initWithStringAndWidth(line, std::trunc(font->stringWidth(line))));
    }
}

// Each line counts with its spacing: a `maxHeight` of 50 and a step of 20 let 2 lines fit. A step
// of 0 is caught first, as it would be a divisor.
int Text::linesThatFit(float lineStep) {
    const int lineCount = formattedStrings->count();
    if (maxHeight == kUnlimited || lineStep == 0) {
        return lineCount;
    }
    return std::min(lineCount, truncateToInt(maxHeight / lineStep));
}

float Text::lineStartX(float lineWidth) const {
    if (align == LEFT) {
        return 0;
    }
    return (wrapWidth - lineWidth) * (align == HCENTER ? 0.5f : 1);
}

void Text::placeGlyph(unichar character, float left, float top) {
    const int quad = font->glyphOf(character);
    if (quad != Font::kNoGlyph) {
        // The running count is also the index of the next free quad, so quads are stored without
        // gaps in the order of the calls. Rounding puts them on whole coordinates.
        drawer->mapTextureQuadAtXYatIndex(quad, std::round(left), std::round(top + font->yOffset),
                                          drawer->numberOfQuadsToDraw++);
    }
}

float Text::placeLine(const FormattedString& line, float top, bool endWithDots) {
    const StringRef characters = line.string;
    const int length = line.string->length();
    const float dotStep = font->advanceOf(U"..", 0);
    float penX = lineStartX(line.width);
    for (int i = 0; i < length; ++i) {
        placeGlyph(characters[i], penX, top);
        penX += font->advanceOf(characters, i);
        // Asks whether the dots would still fit after a space's width. At the last but one
        // character, with the pen at 80, a space of 5, a dot step of 6 and a wrap width of 100, 80
        // + 5 + 18 = 103 is too wide, so the dots replace the last character. With the pen at 70
        // the sum is 93, and the dots follow the last character.
        const bool dotsNeedRoom = penX + font->spaceWidth + kDotCount * dotStep > wrapWidth;
        if (endWithDots && (i == length - 1 || (i == length - 2 && dotsNeedRoom))) {
            for (int dot = 0; dot < kDotCount; ++dot) {
                placeGlyph(U'.', penX + dot * dotStep, top);
            }
            break;
        }
    }
    return penX;
}

void Text::updateDrawerValues() {
    const int glyphHeight = truncateToInt(font->fontHeight());
    const float lineStep = glyphHeight + font->lineOffset;
    const int lineCount = formattedStrings->count();
    const int shownLines = linesThatFit(lineStep);

    // `placeGlyph` counts up from here, so without the reset a new layout would be appended to the
    // old one.
    drawer->numberOfQuadsToDraw = 0;
    float endX = 0;
    for (int i = 0; i < shownLines; ++i) {
        // Dots go only on the last line shown, and only if further lines were left out.
        const bool cutAfter = i == shownLines - 1 && shownLines < lineCount;
        endX = placeLine(*formattedStrings->at<FormattedString>(i), i * lineStep, cutAfter);
    }

    const bool severalLines = lineCount > 1;
    width = truncateToInt(severalLines ? wrapWidth : endX);
    // There is no spacing below the last line: three lines of height 16 with a spacing of 4 take
    // 20 * 3 - 4 = 56. An empty string has no lines but still gets the height of one.
    height = severalLines ? truncateToInt(lineStep * lineCount - font->lineOffset) : glyphHeight;
    if (maxHeight != kUnlimited) {
        height = std::min(height, truncateToInt(maxHeight));
    }
}

void Text::draw() {
    preDraw();
    glTranslatef(drawX, drawY, 0);
    drawGlyphs();
    // Quads are stored relative to the text's corner, hence the shift. It is undone before
    // `postDraw`, which thus runs with the origin that `preDraw` left.
    glTranslatef(-drawX, -drawY, 0);
    postDraw();
}

void Text::drawGlyphs() {
    drawer->drawNumberOfQuads(drawer->numberOfQuadsToDraw);
}
