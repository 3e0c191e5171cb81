// How much of a draw call's parameter reaches the worker.
#pragma once

#include "hollin/gfx/draw_op.h"

constexpr bool takesParameter(enumDrawOP op) {
    return op != DRAWOP_COPY && (op < DRAWOP_LIGHTEN || op > DRAWOP_GRAY);
}

constexpr bool takesColor(enumDrawOP op) {
    return op >= DRAWOP_RGB && op <= DRAWOP_OUTLINE;
}

/// Sixteen bits of a colour, eight of anything else.
constexpr int narrowParameter(enumDrawOP op, int param) {
    return param & (takesColor(op) ? 0xFFFF : 0xFF);
}
