// The parameters of a particle effect as one record.
#pragma once

#include "ksr/engine/particles/particles.h"

struct Spread {
    float base = 0;
    float variance = 0;
};

/// The defaults are those of a white effect that never stops.
struct EmitterSettings {
    float duration = Particles::kForever;
    float rate = 0;
    Vector gravity;
    Vector positionVariance;
    Spread angle;
    Spread speed;
    Spread tangentialAcceleration;
    Spread radialAcceleration;
    Spread life;
    Spread size;
    RGBAColor colorAtBirth = solidOpaqueRGBA;
    RGBAColor colorAtBirthVariance;
    RGBAColor colorAtDeath = solidOpaqueRGBA;
    bool additive = false;
};

void applySettings(Particles& system, const EmitterSettings& settings);
