#pragma once

#include <cstdint>

/// Mixes `alpha` thirty-seconds of `b` into `a`. Each word holds two RGB565 pixels.
uint32_t PutAlphaPixel(uint32_t a, uint32_t b, int alpha);

/// Mixes `alpha` thirty-seconds of a colour into the main screen below its reserved rows.
void DoScreenHalfBlend(uint16_t colour, int alpha);
