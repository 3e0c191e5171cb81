// An emitter's settings. A ".ptc" file is this record's first 51 bytes, little-endian.
#pragma once

#include <cstddef>
#include <cstdint>

#include "hollin/gfx/draw_op.h"

/// Each particle draws its own values at birth: up to half a spread below or above the base.
struct tagGsEmitter {
    int16_t angle = 0;  ///< Degrees, clockwise on the screen from the right.
    int16_t angleSpread = 360;
    int32_t speed = 1638;  ///< 1/512 pixel per tick.
    int32_t speedSpread = 983;
    uint16_t emission = 10;  ///< Particles per update.
    uint16_t emissionSpread = 4;
    uint16_t life = 4;  ///< Ticks.
    uint16_t lifeSpread = 2;
    int32_t startValue = 52428;  ///< The draw operation's parameter, times 256.
    int32_t startValueSpread = 13107;
    int32_t endValue = 3276;
    int32_t endValueSpread = 1310;
    int32_t accelerationX = 0;  ///< 1/512 pixel per tick per tick.
    int32_t accelerationY = 0;
    int16_t birthSpreadX = 0;  ///< Quarter pixels.
    int16_t birthSpreadY = 0;
    uint16_t maxParticles = 128;
    uint8_t drawOp = DRAWOP_ADD;
    uint8_t padding = 0;
};

inline constexpr size_t kEmitterFileSize = 51;

static_assert(offsetof(tagGsEmitter, speed) == 4 && offsetof(tagGsEmitter, emission) == 12 &&
              offsetof(tagGsEmitter, life) == 16 && offsetof(tagGsEmitter, startValue) == 20 &&
              offsetof(tagGsEmitter, endValue) == 28 &&
              offsetof(tagGsEmitter, accelerationX) == 36 &&
              offsetof(tagGsEmitter, birthSpreadX) == 44 &&
              offsetof(tagGsEmitter, maxParticles) == 48 && offsetof(tagGsEmitter, drawOp) == 50);
static_assert(offsetof(tagGsEmitter, padding) == kEmitterFileSize && sizeof(tagGsEmitter) == 52);

/// Reads a ".ptc" resource. One that is missing, short or unsound leaves `record` as it was.
bool loadEmitterRecord(const char* name, tagGsEmitter& record);
