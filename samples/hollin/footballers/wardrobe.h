// The looks and the palettes of each of a footballer's layers.
#pragma once

#include <array>
#include <vector>

#include "samples/hollin/footballers/relief.h"
#include "samples/toolkit/folders.h"

namespace samples {

struct Look {
    int number = 0;
    Dye dye;
    size_t shape = 0;  ///< Only heads differ in shape: this is the place in `hairStyles`.
};

struct LayerWardrobe {
    std::vector<Look> looks;
    std::vector<Dye> dyes;  ///< The game's colours, from 1.
};

struct Wardrobe {
    std::array<LayerWardrobe, IMAGE_KIND_COUNT> layers;
    std::vector<std::vector<Blob>> hairStyles;
};

Wardrobe readWardrobe(const Folders& folders);

}  // namespace samples
