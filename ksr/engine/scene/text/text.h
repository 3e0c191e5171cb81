// A string laid out in lines with a bitmap font and drawn in one batch.
#pragma once

#include "ksr/engine/scene/base_element.h"
#include "ksr/engine/scene/text/font.h"

class ImageMultiDrawer;

/// One line of a laid-out text.
class FormattedString : public NSObject {
public:
    void dealloc() override;
    virtual FormattedString* initWithStringAndWidth(NSString* line, float lineWidth);

    NSString* string = nullptr;
    float width = 0;
};

/// The shared resource manager's font of that id; null when it is not loaded.
Font* fontWithResID(int resID);

/// `align`, `maxHeight` and `wrapLongWords` take effect when the string is next set.
class Text : public BaseElement {
public:
    /// As a wrap width or as `maxHeight`.
    static constexpr float kUnlimited = -1;

    static Text* createWithFontandString(int fontResID, NSString* text);

    void dealloc() override;
    void draw() override;

    /// Makes a new autoreleased text; the receiver is not used.
    virtual Text* createFromXML(XMLNode* node);
    /// Without a font, as when its file is damaged, the text shows nothing.
    virtual Text* initWithFont(Font* newFont);
    /// A null string is an empty one.
    virtual void setStringandWidth(NSString* text, float lineWidth);
    virtual void setString(NSString* text);
    virtual NSString* getString();
    virtual void setAlignment(int alignment);
    /// Puts the glyphs of `formattedStrings` into the drawer and sets the element's size.
    virtual void updateDrawerValues();
    /// Breaks `string` into `formattedStrings`.
    virtual void formatText();

    int align = LEFT;  ///< Anything but `LEFT` and `HCENTER` aligns right.
    NSString* string = nullptr;
    Font* font = nullptr;
    float wrapWidth = 0;
    DynamicArray* formattedStrings = nullptr;
    ImageMultiDrawer* drawer = nullptr;  ///< Its `numberOfQuadsToDraw` counts the glyphs placed.
    float maxHeight = kUnlimited;        ///< A text that is cut to it ends in "...".
    bool wrapLongWords = false;

protected:
    /// Runs with the origin at the text's top-left corner.
    virtual void drawGlyphs();

private:
    int linesThatFit(float lineStep);
    float lineStartX(float lineWidth) const;
    /// Returns the x at which the line's own characters end.
    float placeLine(const FormattedString& line, float top, bool endWithDots);
    void placeGlyph(unichar character, float left, float top);
};
