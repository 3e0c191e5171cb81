// White letters in a line of ink, which can be read on any background.
#include <cmath>

#include "ksr/game/shell/catalogue/resource_ids.h"
#include "samples/ksr/art/artworks.h"
#include "samples/ksr/art/shapes.h"

namespace samples::art {
namespace {

constexpr const char* kDigits = "0123456789";
constexpr const char* kLetters =
    "!\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz"
    "{|}~©ÀàÂâÆæÇçÈèÉéÊêËëÎîÏïÔôŒœÙùÛûÜü«»€ÄäÉéÖöÜüß„“”°"
    "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя";

/// Room for the ink line on both sides of a glyph, by which neighbours overlap.
constexpr int kOverlap = 6;

/// The distances are even, to be whole numbers of texels at both resolutions.
struct FontDesign {
    int id;
    const char* characters;
    Typeface typeface;
    double size;
    double outline;
    Color color;
    int cellHeight;  ///< The screens' layouts count on ample room above and below the letters.
    int lineStep;
    int spaceWidth;
};

constexpr FontDesign kFonts[] = {
    {FONT_BIG, kLetters, Typeface::kHeavy, 22, 2, kWhite, 54, 28, 8},
    {FONT_SMALL, kLetters, Typeface::kBold, 14, 1.5, kWhite, 36, 18, 4},
    {FONT_NUMBERS_BIG, kDigits, Typeface::kHeavy, 42, 3, kGold, 54, 54, 12},
};

std::vector<std::string> splitUtf8(const std::string& text) {
    std::vector<std::string> characters;
    for (const char byte : text) {
        const bool continues = (byte & 0xC0) == 0x80;
        if (!continues) {
            characters.emplace_back();
        }
        characters.back() += byte;
    }
    return characters;
}

Sheet paintFont(const FontDesign& font, const SheetOrder& order) {
    const TextStyle style{font.typeface, font.size};
    Canvas ruler(1, 1);
    Frames frames;
    int quad = 0;
    for (const std::string& character : splitUtf8(font.characters)) {
        const double advance = std::round(ruler.textWidth(character, style) + font.outline / 3);
        frames.placed(
            quad++, {}, {advance + kOverlap, static_cast<double>(font.cellHeight)}, [=](Canvas& c) {
                c.text(character, 0, 0, style).fillOutlined(font.color, kInk, font.outline);
            });
    }
    const auto texels = [&](int length) { return static_cast<int>(length * order.scaleX); };
    Sheet sheet = frames.pack(order, {});
    sheet.font =
        FontLayout{font.characters, texels(-kOverlap), texels(font.lineStep - font.cellHeight),
                   texels(font.spaceWidth + kOverlap)};
    return sheet;
}

}  // namespace

Artworks fontArt() {
    Artworks all;
    for (const FontDesign& font : kFonts) {
        all.push_back(
            {font.id, [&font](const SheetOrder& order) { return paintFont(font, order); }});
    }
    return all;
}

}  // namespace samples::art
