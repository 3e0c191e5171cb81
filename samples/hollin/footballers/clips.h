// The footballers' animations, and the frames that they show.
#pragma once

#include <string>
#include <vector>

#include "formats/pza_writer.h"
#include "samples/toolkit/folders.h"

namespace samples {

/// What one frame shows.
struct View {
    std::string pose;   ///< Empty for a frame that is not used.
    int direction = 0;  ///< In eighths of a turn: 0 faces the viewer, 2 left, 4 away.

    bool operator==(const View& other) const {
        return pose == other.pose && direction == other.direction;
    }
};

struct Clips {
    formats::PzaFile animations;
    std::vector<View> frames;
};

/// From the last column of the motion table.
Clips readClips(const Folders& folders);

}  // namespace samples
