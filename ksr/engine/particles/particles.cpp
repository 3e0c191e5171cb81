/*
 * Runs an emitter over a fixed pool whose living particles stay packed at the front. An update
 * normally goes through `step`, which emits by elapsed time, moves and ages the living, drops the
 * dead and writes draw data slot by slot; `draw` then uploads that data and draws the first
 * `drawnCount` points. An init must succeed before particles can be added. `startSystem` does not
 * rewind the clock, so a timed system that has stopped needs `resetSystem` before it can run its
 * full duration again.
 */
#include "ksr/engine/particles/particles.h"

#include <GLES/gl.h>

#include <cmath>
#include <cstddef>

#include "ksr/engine/foundation/math/random.h"
#include "ksr/engine/foundation/math/scalar_math.h"
#include "ksr/engine/foundation/math/screen_metrics.h"
#include "ksr/engine/foundation/objects/try_allocate.h"
#include "ksr/engine/graphics/texture_2d.h"

namespace {

constexpr float RGBAColor::*kComponents[] = {&RGBAColor::r, &RGBAColor::g, &RGBAColor::b,
                                             &RGBAColor::a};

void age(Particle& particle, float delta) {
    for (const auto component : kComponents) {
        particle.color.*component += particle.colorDelta.*component * delta;
    }
    particle.lifeLeft -= delta;
}

/// Leaves the buffer bound.
template <class Item>
void fillBuffer(GLuint buffer, const Item* items, int count) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(Item) * count, items, GL_DYNAMIC_DRAW);
}

}  // namespace

bool Particles::initPool(int capacity, int colorsPerParticle) {
    BaseElement::init();
    width = truncateToInt(SCREEN_WIDTH);
    height = truncateToInt(SCREEN_HEIGHT);
    pool = tryAllocate<Particle>(capacity);
    // The product is taken in 64 bits, as capacity times colours could overflow an int.
    colorData = tryAllocate<RGBAColor>(int64_t{capacity} * colorsPerParticle);
    if (!pool || !colorData) {
        return false;
    }
    // Set only once both arrays exist; until then the empty pool counts as full and takes no
    // particle.
    totalParticles = capacity;
    glGenBuffers(1, &colorBuffer);
    return true;
}

Particles* Particles::initWithTotalParticles(int capacity) {
    pointData = tryAllocate<PointSprite>(capacity);
    if (!pointData || !initPool(capacity, 1)) {
        return nullptr;
    }
    glGenBuffers(1, &pointBuffer);
    return this;
}

void Particles::dealloc() {
    // GL ignores the name 0, so this also works for quad systems, which create no point buffer,
    // and after a failed init.
    glDeleteBuffers(1, &pointBuffer);
    glDeleteBuffers(1, &colorBuffer);
    releaseAndClear(texture);
    BaseElement::dealloc();
}

float Particles::vary(float base, float variance) {
    return static_cast<float>(base + variance * randomSignedUnit());
}

RGBAColor Particles::vary(RGBAColor base, RGBAColor variance) {
    for (const auto component : kComponents) {
        // Each channel draws its own random number, so the hue can shift and not only the
        // brightness.
        base.*component = vary(base.*component, variance.*component);
    }
    return base;
}

void Particles::initParticle(Particle* particle) {
    *particle = {};
    particle->startPosition.x = vary(x, positionVariance.x);
    particle->startPosition.y = vary(y, positionVariance.y);
    particle->position = particle->startPosition;

    // 0 degrees points along positive x and 90 along positive y.
    const auto heading = static_cast<float>(degreesToRadians(vary(angle, angleVariance)));
    particle->velocity = Vector{std::cos(heading), std::sin(heading)} * vary(speed, speedVariance);
    particle->radialAcceleration = vary(radialAcceleration, radialAccelerationVariance);
    particle->tangentialAcceleration = vary(tangentialAcceleration, tangentialAccelerationVariance);
    particle->lifeLeft = vary(life, lifeVariance);

    particle->color = vary(colorAtBirth, colorAtBirthVariance);
    const RGBAColor lastColor = vary(colorAtDeath, colorAtDeathVariance);
    // A zero lifetime cannot be divided by, so the colour then stays constant. Otherwise a red
    // going from 1 to 0 over 2 seconds changes by -0.5 per second. A variance above `life` can
    // give a negative lifetime; `step` removes such a particle before it is drawn.
    if (particle->lifeLeft != 0) {
        for (const auto component : kComponents) {
            particle->colorDelta.*component =
                (lastColor.*component - particle->color.*component) / particle->lifeLeft;
        }
    }
    particle->size = vary(size, sizeVariance);
}

bool Particles::addParticle() {
    if (isFull()) {
        return false;
    }
    // Counted only afterwards, because `MultiParticles` writes the newborn's quad at `liveCount`.
    initParticle(&pool[liveCount]);
    ++liveCount;
    return true;
}

void Particles::startSystem(int initialParticles) {
    // Particles still alive are dropped. A request above the capacity just fills the pool.
    liveCount = 0;
    while (liveCount < initialParticles && !isFull()) {
        addParticle();
    }
    active = true;
}

void Particles::stopSystem() {
    active = false;
    elapsed = duration;
    rateAccumulator = 0;
}

void Particles::resetSystem() {
    elapsed = 0;
    rateAccumulator = 0;
}

bool Particles::isFull() {
    return liveCount == totalParticles;
}

void Particles::setBlendAdditive(bool additive) {
    blendAdditive = additive;
}

// Time also accumulates while the pool is full, which then refills in a burst.
void Particles::emit(float delta) {
    rateAccumulator += delta;
    const float interval = 1 / rate;
    // At rate 10 the interval is 0.1, so 0.25 seconds give two births and 0.05 is carried over to
    // the next call.
    while (!isFull() && interval < rateAccumulator) {
        addParticle();
        rateAccumulator -= interval;
    }
    elapsed += delta;
    // Checked after the births, so even a duration of 0 lets one call emit.
    if (duration != kForever && elapsed > duration) {
        stopSystem();
    }
}

void Particles::accelerate(Particle& particle, Vector pull, float delta) {
    // The origin has no outward direction, so a particle there feels only `pull`.
    const bool atOrigin = vectLengthsq(particle.position) == 0;
    const Vector radial = atOrigin ? vectZero : vectNormalize(particle.position);
    // The radial direction after a quarter turn: (0, 1) gives (-1, 0).
    const Vector tangent{-radial.y, radial.x};
    const Vector acceleration =
        radial * particle.radialAcceleration + tangent * particle.tangentialAcceleration + pull;
    particle.velocity += acceleration * delta;
    // Uses the velocity just updated; swapping these two lines would alter the motion.
    particle.position += particle.velocity * delta;
}

void Particles::step(float delta, Motion motion) {
    if (active && rate != 0) {
        emit(delta);
    }
    drawnCount = 0;
    // `drawnCount` is both the slot being looked at and the number of slots finished. A dead
    // particle is replaced by the last living one and the slot is looked at again: if A is dead in
    // A, B, C, slot 0 gets C and the order becomes C, B.
    while (drawnCount < liveCount) {
        Particle& particle = pool[drawnCount];
        if (particle.lifeLeft > 0) {
            motion(particle, gravity, delta);
            age(particle, delta);
            // A particle whose life runs out in this step is still drawn once; the next step
            // removes it.
            writeDrawData(particle, drawnCount++);
        } else {
            moveSlot(--liveCount, drawnCount);
        }
    }
}

void Particles::writeDrawData(const Particle& particle, int slot) {
    // Quad systems have no `pointData`, so their version must not call this one.
    pointData[slot] = {particle.position, particle.size};
    colorData[slot] = particle.color;
}

void Particles::moveSlot(int from, int to) {
    pool[to] = pool[from];
}

void Particles::update(float delta) {
    const KeepAlive keep(this);
    BaseElement::update(delta);
    // Tested before the step, so the delegate hears of it in the update after the one that dropped
    // the last particle. A system that was never started counts as finished too.
    if (delegate != nullptr && liveCount == 0 && !active) {
        drawnCount = 0;
        delegate->particlesFinished(this);
        return;
    }
    step(delta, accelerate);
}

void Particles::enableColors(int colorsPerParticle) {
    fillBuffer(colorBuffer, colorData.get(), totalParticles * colorsPerParticle);
    // With a buffer bound, the null pointer means offset 0. GL remembers the buffer along with the
    // pointer, so it can be unbound at once, and later pointer calls take memory addresses again.
    glColorPointer(4, GL_FLOAT, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glEnableClientState(GL_COLOR_ARRAY);
}

void Particles::drawPoints() {
    // Point sprites get their texture coordinates from GL, so the array is off here and switched
    // on again at the end for other drawing.
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    texture->bind();
    glEnable(GL_POINT_SPRITE_OES);
    glTexEnvi(GL_POINT_SPRITE_OES, GL_COORD_REPLACE_OES, GL_TRUE);
    fillBuffer(pointBuffer, pointData.get(), totalParticles);
    glVertexPointer(2, GL_FLOAT, sizeof(PointSprite), nullptr);
    // Must come before `enableColors` binds another buffer, as a pointer is tied to the buffer
    // bound when it is set.
    glPointSizePointerOES(GL_FLOAT, sizeof(PointSprite),
                          reinterpret_cast<const void*>(offsetof(PointSprite, size)));
    glEnableClientState(GL_POINT_SIZE_ARRAY_OES);
    enableColors(1);
    setGLBlending(blendAdditive ? BLENDING_ADDITIVE : BLENDING_ALPHA);

    glDrawArrays(GL_POINTS, 0, drawnCount);

    setGLBlending(BLENDING_ALPHA);
    glDisableClientState(GL_POINT_SIZE_ARRAY_OES);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisable(GL_POINT_SPRITE_OES);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
}

void Particles::draw() {
    preDraw();
    if (texture != nullptr) {
        drawPoints();
    }
    postDraw();
}
