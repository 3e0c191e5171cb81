// A ".pzf" file of frames on its own.
#include "tests/fuzz/hollin/sprites.h"

#include "hollin/gfx/source/resource.h"

FUZZ_TARGET(frame_file) {
    fuzz::drawPackage(data, size, GXPZX_PART_PZF);
}
