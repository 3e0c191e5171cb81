// Trigonometry in whole degrees, roots and powers, all in integers.
#pragma once

#include <cstdint>

#include "hollin/platform/runtime/geometry.h"

/// What `GsTan100` answers where the cosine is 0.
inline constexpr int kInfiniteTangent = 0x40000000;

/// Scaled by 100. Any angle will do.
int GsSin100(int degrees);
int GsCos100(int degrees);
int GsTan100(int degrees);
/// Scaled by 65536, whatever the names say.
int GsSin65535(int degrees);
int GsCos65535(int degrees);

/// 0 to 88, rounded down; the tangent's sign is ignored.
int GsArcTan10000(int tangent);
int GsArcTan100(int tangent);
/// 0 along +x and 90 along +y. Just below the +x axis it is 360, not 0.
int GsArcTan(int x, int y);

using GsUnsignedFunction = uint32_t (*)(uint32_t);
/// Iterates from `start` until a step changes nothing, or the slope is 0.
uint32_t GsNewtonRaphsonMethod(GsUnsignedFunction function, GsUnsignedFunction slope,
                               uint32_t target, uint32_t start);
uint32_t GsSquareFn(uint32_t x);
uint32_t GsSquareDiff(uint32_t x);
/// Rounded down.
int GsSqrt(uint32_t n);

int GsDistance2D(TGXPOINT p, TGXPOINT q);
/// Along the two axes.
int GsDistance2DHV(TGXPOINT p, TGXPOINT q);

/// Wraps at 32 bits. The exponent must not be negative.
int GsPow(int base, int exponent);
/// The truncated quotient, plus 1 when there is a remainder, of either sign. 0 for a divisor of 0.
int GsDivideRoundUp(int dividend, int divisor);
/// Of the magnitudes, rounded down. 0 for the bases -1, 0 and 1.
int GsLog(int value, int base);
/// The number of decimal digits; 0 has none.
int GsCipher(int value);

/// The digit is not checked.
int GsHexToInt(int digit);
/// Appends `count` digits from `text + start`, and at least one, to `initial`.
uint32_t GsReadHex(const char* text, int count, int start, uint32_t initial);
