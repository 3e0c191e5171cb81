// The draw operations written down plainly, one channel at a time and with divisions for masks.
#pragma once

#include <cstdint>

#include "hollin/gfx/draw_op.h"

struct Operation {
    enumDrawOP op;
    int param = 0;
    bool fineBlend = false;
};

/// What an operation that works pixel by pixel makes of destination `d` under source `s`.
uint32_t referencePixel(int depth, Operation operation, uint32_t s, uint32_t d);
uint32_t referenceSixteenths(int depth, uint32_t pixel, int weight);
uint32_t referencePaletteColor(int depth, uint32_t color);
