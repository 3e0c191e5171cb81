// A ".pza" file of animations on its own.
#include "tests/fuzz/hollin/sprites.h"

#include "hollin/gfx/source/resource.h"

FUZZ_TARGET(animation_file) {
    fuzz::drawPackage(data, size, GXPZX_PART_PZA);
}
