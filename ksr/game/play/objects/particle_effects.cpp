/*
 * Sets up and runs three particle effects: falling stars, candy crumbs and the dirt that a pump
 * blows. Each initialiser lets the base class take the capacity and the image first, then applies
 * a settings value built above; if the base returns null, so does it. Crumbs and dirt also adjust
 * each newborn particle, and dirt adds a motion step of its own to the base update.
 */
#include "ksr/game/play/objects/particle_effects.h"

#include "ksr/engine/foundation/math/random.h"
#include "ksr/engine/foundation/math/screen_metrics.h"
#include "ksr/engine/particles/emitter_settings.h"
#include "ksr/game/quads/candy_quads.h"
#include "ksr/game/quads/level_object_quads.h"

namespace {

constexpr float kEmissionRate = 100;
constexpr float kShardSpinVariance = 600;
constexpr float kCrumbSide = 16;
constexpr float kDirtSide = 10;
/// The share of its speed that a piece of dirt keeps in each update.
constexpr float kDirtDrag = 0.9f;

/// Pieces that are thrown upward and fall.
EmitterSettings shardSettings() {
    EmitterSettings settings;
    settings.duration = 2;
    settings.rate = kEmissionRate;
    // Map y grows downward, so -90 is straight up; the pieces spread up to 50 degrees to either
    // side.
    settings.angle = {-90, 50};
    settings.speed = {150, 70};
    settings.tangentialAcceleration = {0, 1};
    settings.radialAcceleration = {0, 1};
    return settings;
}

EmitterSettings starSettings() {
    EmitterSettings settings = shardSettings();
    settings.gravity = {0, 200};
    // Half the screen each way, around the centre that the initialiser sets, so stars appear over
    // the whole screen.
    settings.positionVariance = {SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2};
    settings.life = {4, 0};
    settings.size = {1, 0};
    settings.additive = true;
    return settings;
}

EmitterSettings crumbSettings() {
    EmitterSettings settings = shardSettings();
    // Crumbs fall faster than stars, whose gravity is 200.
    settings.gravity = {0, 500};
    settings.life = {2, 0};
    settings.size = {0.1f, 0};
    return settings;
}

EmitterSettings dirtSettings(float degrees) {
    EmitterSettings settings;
    settings.duration = 0.6f;
    // At 100 a second for 0.6 seconds, one blow asks for about 60 particles.
    settings.rate = kEmissionRate;
    settings.angle = {degrees, 10};
    settings.speed = {500, 100};
    settings.life = {0.6f, 0};
    settings.size = {0.002f, 0};
    // Dirt fades from 0.6 to nothing over its life, so it does not vanish abruptly.
    settings.colorAtBirth = {1, 1, 1, 0.6f};
    settings.colorAtDeath = {1, 1, 1, 0};
    settings.additive = true;
    return settings;
}

}  // namespace

StarsBreak* StarsBreak::initWithTotalParticlesandImageGrid(int capacity, Image* image) {
    if (MultiParticles::initWithTotalParticlesandImageGrid(capacity, image) == nullptr) {
        return nullptr;
    }
    applySettings(*this, starSettings());
    // The spin is not part of the settings, so it is set separately.
    spinVariance = kShardSpinVariance;
    x = SCREEN_WIDTH / 2;
    y = SCREEN_HEIGHT / 2;
    return this;
}

void StarsBreak::draw() {
    preDraw();
    drawQuads(BLENDING_ADDITIVE);
    postDraw();
}

PumpDirt* PumpDirt::initWithTotalParticlesAngleandImageGrid(int capacity, float degrees,
                                                            Image* image) {
    if (initWithTotalParticlesandImageGrid(capacity, image) == nullptr) {
        return nullptr;
    }
    applySettings(*this, dirtSettings(degrees));
    return this;
}

void PumpDirt::initParticle(Particle* particle) {
    // The base call comes first because the quad and the size set below have to replace what it
    // gives the particle.
    MultiParticles::initParticle(particle);
    setNewbornQuad(randomInRange(PUMP_QUAD_DIRT_FIRST, PUMP_QUAD_DIRT_LAST));
    particle->quadWidth = particle->quadHeight = kDirtSide;
}

void PumpDirt::update(float delta) {
    // step still uses this object after the base update, so it is held here in case that update
    // lets go of it.
    const KeepAlive keep(this);
    MultiParticles::update(delta);
    step(delta, [](Particle& particle, Vector pull, float seconds) {
        // The drag comes before the move: a piece at 500 moves at 450 in its first update and at
        // 405 in the next. It applies once for each update, whatever the time step. pull is added
        // as it is, without being multiplied by the seconds.
        particle.velocity = particle.velocity * kDirtDrag;
        particle.position += pull + particle.velocity * seconds;
    });
}

CandyBreak* CandyBreak::initWithTotalParticlesandImageGrid(int capacity, Image* image) {
    if (MultiParticles::initWithTotalParticlesandImageGrid(capacity, image) == nullptr) {
        return nullptr;
    }
    applySettings(*this, crumbSettings());
    spinVariance = kShardSpinVariance;
    return this;
}

void CandyBreak::initParticle(Particle* particle) {
    RotateableMultiParticles::initParticle(particle);
    // Each crumb takes one of the crumb pictures at random, so a broken candy does not look
    // uniform.
    setNewbornQuad(randomInRange(CANDY_QUAD_CRUMB_FIRST, CANDY_QUAD_CRUMB_LAST));
    particle->quadWidth = particle->quadHeight = kCrumbSide;
}

void CandyBreak::draw() {
    preDraw();
    // Crumbs are blended as solid pieces, unlike the stars, which add their light to what lies
    // behind.
    drawQuads(BLENDING_PREMULTIPLIED);
    postDraw();
}
