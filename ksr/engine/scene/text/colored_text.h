// A text whose colour changes wherever its string holds a tag of the form "[#rrggbb]". Give it a
// wrap width: without one the string is measured with its tags.
#pragma once

#include "ksr/engine/scene/text/text.h"

class ColorChange : public NSObject {
public:
    int position = 0;  ///< The first glyph in the new colour.
    RGBAColor color;
};

class ColoredText : public Text {
public:
    ColoredText* initWithFont(Font* newFont) override;
    void dealloc() override;
    /// Moves the tags out of `string` and into `colorChanges`.
    void formatText() override;

    DynamicArray* colorChanges = nullptr;

protected:
    void drawGlyphs() override;
};
