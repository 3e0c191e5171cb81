#pragma once

#include "samples/toolkit/folders.h"

namespace samples {

/// The event tables of both careers, from the stories that README.md describes.
void buildStories(const Folders& folders);

}  // namespace samples
