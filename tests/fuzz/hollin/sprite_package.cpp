// A ".pzx" package of images, frames and animations.
#include "tests/fuzz/hollin/sprites.h"

#include "hollin/gfx/source/resource.h"

FUZZ_TARGET(sprite_package) {
    fuzz::drawPackage(data, size, GXPZX_PART_ALL);
}
