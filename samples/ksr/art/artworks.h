// Every picture of the puzzle, by subject.
#pragma once

#include <vector>

#include "samples/ksr/picture_files.h"

namespace samples::art {

using Artworks = std::vector<Artwork>;

Artworks anchorArt();
Artworks boxArt();
Artworks creatureArt();
Artworks fontArt();
Artworks levelObjectArt();
Artworks levelScreenArt();
Artworks loadingArt();
Artworks menuArt();
Artworks starArt();
Artworks sweetArt();

}  // namespace samples::art
