// The whole puzzle game without its sample data, for tests of logic that the art must not sway.
//
// Every picture is blank, with the catalogue's number of quads. Menu string n reads "s<n>", and
// each level is a candy that hangs on a rope above the creature.
#pragma once

#include "tests/support/ksr/puzzle_game.h"

namespace support {

class BlankGame : public PuzzleGame {
public:
    static constexpr float kQuadSide = 32;
    /// Quad n of every picture has n times this offset.
    static constexpr Vector kQuadStep{4, 8};
    static constexpr Vector kRopeMiddle{160, 100};

    BlankGame();

    /// Pictures that fail to load, by catalogue row.
    std::vector<int> missingPictures;
};

}  // namespace support
