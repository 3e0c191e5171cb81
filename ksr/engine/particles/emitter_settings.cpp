/*
 * Copies a settings record into a particle system. A `Spread` is split over two fields of the
 * system, so an angle with base 90 and variance 10 becomes `angle` 90 and `angleVariance` 10.
 */
#include "ksr/engine/particles/emitter_settings.h"

// Fields left at their defaults are copied too, so they replace what the system had: a record
// without a rate sets it to 0.
void applySettings(Particles& system, const EmitterSettings& settings) {
    const auto assign = [](Spread spread, float& base, float& variance) {
        base = spread.base;
        variance = spread.variance;
    };
    system.duration = settings.duration;
    system.rate = settings.rate;
    system.gravity = settings.gravity;
    system.positionVariance = settings.positionVariance;
    assign(settings.angle, system.angle, system.angleVariance);
    assign(settings.speed, system.speed, system.speedVariance);
    assign(settings.tangentialAcceleration, system.tangentialAcceleration,
           system.tangentialAccelerationVariance);
    assign(settings.radialAcceleration, system.radialAcceleration,
           system.radialAccelerationVariance);
    assign(settings.life, system.life, system.lifeVariance);
    assign(settings.size, system.size, system.sizeVariance);
    system.colorAtBirth = settings.colorAtBirth;
    system.colorAtBirthVariance = settings.colorAtBirthVariance;
    system.colorAtDeath = settings.colorAtDeath;
    system.setBlendAdditive(settings.additive);
}
