/*
 * Takes colour tags out of a string while it is laid out, then draws the glyphs in runs of one
 * colour. Setting the string leads to `formatText`, which notes how many glyphs precede each tag
 * and hands the bare string to the base class. The base class places glyphs in the same order, so
 * `drawGlyphs` can use those counts as quad indices.
 */
#include "ksr/engine/scene/text/colored_text.h"

#include <string>

#include "ksr/engine/foundation/containers/dynamic_array.h"
#include "ksr/engine/foundation/strings/ns_scanner.h"
#include "ksr/engine/graphics/shapes.h"
#include "ksr/engine/scene/image/image_multi_drawer.h"

namespace {

constexpr std::u32string_view kTagOpening = U"[#";
constexpr size_t kTagLength = 9;
constexpr size_t kDigitsPerComponent = 2;
constexpr float kComponentMax = 255;

bool startsWithTag(std::u32string_view text) {
    // The length is tested first, which keeps the index of the closing bracket in range.
    return text.size() >= kTagLength && text.substr(0, kTagOpening.size()) == kTagOpening &&
           text[kTagLength - 1] == U']';
}

// Reads two hexadecimal digits for each component. In "[#ff8000]" green starts at index 2 + 1 * 2
// = 4, and its "80" gives 128 / 255, about 0.5. Alpha is always 1.
RGBAColor colorOfTag(std::u32string_view tag) {
    const auto component = [tag](size_t index) {
        const size_t start = kTagOpening.size() + index * kDigitsPerComponent;
        unsigned value = 0;
        NSScanner::scannerWithString(tag.substr(start, kDigitsPerComponent))->scanHexInt(&value);
        return value / kComponentMax;
    };
    return {component(0), component(1), component(2), 1};
}

}  // namespace

ColoredText* ColoredText::initWithFont(Font* newFont) {
    Text::initWithFont(newFont);
    colorChanges = (new DynamicArray)->init();
    return this;
}

void ColoredText::dealloc() {
    releaseAndClear(colorChanges);
    Text::dealloc();
}

void ColoredText::formatText() {
    colorChanges->removeAllObjects();
    std::u32string tagless;
    int glyphCount = 0;
    for (StringRef rest = string; !rest.empty();) {
        if (startsWithTag(rest)) {
            ColorChange* change = autoreleased(new ColorChange);
            change->position = glyphCount;
            change->color = colorOfTag(rest);
            colorChanges->addObject(change);
            rest.remove_prefix(kTagLength);
        } else {
            // Spaces, newlines and characters that the font lacks get no quad, so they must not
            // count. In "a b[#ff0000]c" the change is at position 2.
            glyphCount += font->glyphOf(rest.front()) != Font::kNoGlyph ? 1 : 0;
            tagless += rest.front();
            rest.remove_prefix(1);
        }
    }
    // Waits until the loop is done, since `rest` is a view into the old string.
    assignRetained(string, NSS(tagless));
    Text::formatText();
}

void ColoredText::drawGlyphs() {
    if (colorChanges->count() > 0) {
        setGLColor(color);
    }
    int runStart = 0;
    for (const ColorChange* change : colorChanges->each<ColorChange>()) {
        // Draws the glyphs before this change in the colour set so far. With changes at 3 and 7
        // and ten quads, the runs are 0 to 2, 3 to 6 and, after the loop, 7 to 9.
        drawer->drawNumberOfQuadsStartingFrom(change->position - runStart, runStart);
        setGLColor(change->color);
        runStart = change->position;
    }
    drawer->drawNumberOfQuadsStartingFrom(drawer->numberOfQuadsToDraw - runStart, runStart);
    setGLColor(color);
}
