// Writes frame files. Pass the result to `writeStandAlone` or `writePackage`. Whatever the format
// cannot hold throws `std::invalid_argument`.
//
//     PzfFile file;
//     const int glow = file.add({{Part{kBall, -8, -8}, Part{kHalo, -12, -12}.blended(6)}});
//     const int layout = file.add({{}, {titleBox, listBox}, {backButtonTouchBox}});
#pragma once

#include <cstdint>
#include <vector>

#include "formats/sprite_section.h"
#include "hollin/gfx/frame/boxes.h"
#include "hollin/gfx/frame/frame_format.h"

namespace formats {

struct PartCode {
    uint8_t code = 0;
    uint32_t parameter = 0;  ///< Written after a draw code, in a parameterised file.
};

/// An image, with its top-left corner at (x, y) from the frame's origin.
struct Part {
    int image = 0;
    int x = 0;
    int y = 0;
    std::vector<PartCode> codes = {};
    int imageFile = 0;  ///< Its position in the package of image files, in such a frame file.

    /// Each answers a copy with one more code.
    Part with(uint8_t code, uint32_t parameter = 0) const;
    Part flippedLeftRight() const { return with(EFFECT_FLIP_LR); }
    Part flippedUpDown() const { return with(EFFECT_FLIP_UD); }
    Part blended(uint32_t sixteenths) const { return with(DRAWCODE_BLEND, sixteenths); }
};

struct Frame {
    std::vector<Part> parts = {};           ///< From back to front.
    std::vector<TGXRECT> attackBoxes = {};  ///< For a menu: where its items go.
    std::vector<TGXRECT> damageBoxes = {};  ///< For a menu: where it takes touches.
    std::vector<TGXPOINT> points = {};
};

struct PzfFile {
    std::vector<Frame> frames = {};
    /// Holds for all frames. Only `BOX_KIND_POINTS` has points, and it has no boxes.
    BoxKind boxKind = BOX_KIND_LARGE;
    bool compressed = false;
    /// For the frame family that the game uses. Clear it for the others, which read no parameters.
    bool parameterised = true;
    /// Writes the version whose parts name their `imageFile`.
    bool severalImageFiles = false;

    /// Appends a frame and answers its number.
    int add(Frame frame);
    /// The frame with that number. The file grows to it, by empty frames.
    Frame& at(int number);
};

SpritePart writePzf(const PzfFile& file);

}  // namespace formats
