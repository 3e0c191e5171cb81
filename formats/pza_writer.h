// Writes animation files. Pass the result to `writeStandAlone` or `writePackage`. Whatever the
// format cannot hold throws `std::invalid_argument`.
//
//     PzaFile file;
//     const int run = file.add(evenlyTimed({4, 5, 6, 5}, 2));
//     const int hop = file.add({{kStand, 3}, {kJump, 2, 0, -6}});
#pragma once

#include <vector>

#include "formats/sprite_section.h"

namespace formats {

struct Step {
    int frame = 0;
    int delay = 1;  ///< Ticks for which the frame shows.
    int x = 0;      ///< The frame's origin, from the animation's.
    int y = 0;
    Bytes extra = {};  ///< Room in the format that the game passes over.
};

using Animation = std::vector<Step>;

/// These frames in turn, each for `delay` ticks.
Animation evenlyTimed(const std::vector<int>& frames, int delay);

struct PzaFile {
    std::vector<Animation> animations = {};
    bool compressed = false;

    /// Appends an animation and answers its number.
    int add(Animation animation);
    /// The animation with that number. The file grows to it, by empty animations.
    Animation& at(int number);
};

SpritePart writePza(const PzaFile& file);

}  // namespace formats
