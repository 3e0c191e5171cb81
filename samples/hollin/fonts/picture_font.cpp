// The letters and digits that the match and the menus draw as sprites.

#include <sstream>
#include <stdexcept>

#include "hollin/menu/layout/digit_layout.h"
#include "samples/hollin/fonts/fonts.h"
#include "samples/hollin/sprites/sprite_package.h"
#include "samples/hollin/sprites/theme.h"

namespace samples {
namespace {

using Glyph = std::vector<std::string>;  ///< Its rows, with an X for ink.

constexpr int kLetters = 26;
constexpr int kDigits = 10;
constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;

// One colouring of the small digits. `first` is the number of the image and frame for 0, and the
// other nine follow it.
struct SmallDigits {
    int first;
    Color ink;
    Color edge;
};

constexpr SmallDigits kSmallDigits[] = {
    {FontArt::DIGITS_DARK, theme::kInk, theme::kChalk},
    {FontArt::DIGITS_WHITE, theme::kChalk, theme::kInk},
    {FontArt::DIGITS_RED, theme::kRed.lighter(0.3), theme::kInk},
    {FontArt::DIGITS_GOLD, theme::kGold, theme::kInk},
    {FontArt::DIGITS_SKY, theme::kSky, theme::kInk},
    {FontArt::DIGITS_GREEN, theme::kLime, theme::kInk},
    {FontArt::DIGITS_ORANGE, theme::kOrange, theme::kInk},
};

/// The glyphs stand side by side, in bands with an empty line between them.
std::vector<Glyph> readGlyphs(const std::string& text) {
    std::vector<Glyph> glyphs;
    size_t firstOfBand = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // A line that is empty or starts with # ends a band, and the next band's glyphs are
        // numbered after all those read so far.
        if (line.empty() || line[0] == '#') {
            firstOfBand = glyphs.size();
            continue;
        }
        std::istringstream words(line);
        // Every line holds one row of each glyph in the band, so the count goes back to the band's
        // first glyph. With 13 glyphs read before, the first word of each line goes to glyph 13.
        size_t glyph = firstOfBand;
        for (std::string row; words >> row; ++glyph) {
            glyphs.resize(std::max(glyphs.size(), glyph + 1));
            glyphs[glyph].push_back(row);
        }
    }
    // Callers index the result without a check: letters are at 0 to 25 and digits at 26 to 35.
    if (glyphs.size() != kLetters + kDigits) {
        throw std::runtime_error("small_glyphs.layout must draw 26 letters and 10 digits");
    }
    return glyphs;
}

/// `margin` is the edge's width above the glyph and to its left; below and to the right it is 1.
Raster smallPicture(const Glyph& glyph, Color ink, Color edge, int margin) {
    // A margin of 0 gives a picture of 6 x 8, a margin of 1 one of 7 x 9.
    Canvas canvas(margin + kGlyphWidth + 1, margin + kGlyphHeight + 1);
    const auto stamp = [&](int offset, int size, Color colour) {
        for (int y = 0; y < static_cast<int>(glyph.size()); ++y) {
            for (int x = 0; x < static_cast<int>(glyph[y].size()); ++x) {
                if (glyph[y][x] == 'X') {
                    canvas.box(x + offset, y + offset, size, size).fill(colour);
                }
            }
        }
    };
    // The edge goes first and the ink on top of it. With a margin of 1 each inked pixel spreads to
    // 3 x 3 around itself; with 0 it spreads to 2 x 2, only right and down.
    stamp(0, margin + 2, edge);
    stamp(margin, 1, ink);
    return canvas.raster();
}

Raster largePicture(const std::string& text, int width, int height, Color ink) {
    Canvas canvas(width, height);
    canvas
        .text(text, width / 2.0, height / 2.0,
              {Typeface::kHeavy, height * 1.0, TextAlign::kCentre, width - 2.0})
        .fillOutlined(ink, theme::kInk, 1.2);
    return canvas.raster();
}

// Image and frame share a number, and the frame holds the image centred on its origin: 6 x 8 is
// placed at (-3, -4). The size has to be read before the picture is moved away.
void setImageAndFrame(SpritePackage& package, int number, Raster picture) {
    package.frames.at(number).parts = {{number, -picture.width / 2, -picture.height / 2}};
    package.setImage(number, std::move(picture));
}

// Unlike setImageAndFrame, this sets only the frame under a given number and leaves it to the
// package to turn the picture into a part.
void setYearFrame(SpritePackage& package, int frame, const std::string& text, int width) {
    constexpr int kHeight = 32;
    package.frames.at(frame).parts = {
        package.partOf(largePicture(text, width, kHeight, theme::kGold), 0, 0).value()};
}

}  // namespace

void buildPictureFont(const Folders& folders) {
    const std::vector<Glyph> glyphs = readGlyphs(folders.readSource("fonts/small_glyphs.layout"));
    SpritePackage package;
    // The match leaves a pixel between letters, and has room for three of 6 pixels.
    for (int letter = 0; letter < kLetters; ++letter) {
        setImageAndFrame(package, FontArt::LETTER_A + letter,
                         smallPicture(glyphs[letter], theme::kChalk, theme::kInk, 0));
    }
    for (int digit = 0; digit < kDigits; ++digit) {
        for (const SmallDigits& set : kSmallDigits) {
            // The digits follow the letters in `glyphs`, so 3 is glyph 29. It is drawn once for
            // each colouring, with an edge on all four sides.
            setImageAndFrame(package, set.first + digit,
                             smallPicture(glyphs[kLetters + digit], set.ink, set.edge, 1));
        }
        setImageAndFrame(package, FontArt::DIGITS_LARGE + digit,
                         largePicture(std::to_string(digit), 12, 16, theme::kChalk));
    }
    for (int digit = 0; digit < kDigits; ++digit) {
        // These are the digits 0 to 9 again, larger and in gold, to match the word "YEAR" below.
        setYearFrame(package, FontArt::DIGITS_YEAR + digit, std::to_string(digit), 24);
    }
    setYearFrame(package, FontArt::FRAME_YEAR_WORD, "YEAR", 84);
    folders.writeData("raceFont.pzx", package.build());
}

}  // namespace samples
