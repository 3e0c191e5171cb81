// An emitter of short-lived particles around the element's position, drawn as point sprites.
#pragma once

#include <cstdint>
#include <memory>

#include "ksr/engine/foundation/math/rgba_color.h"
#include "ksr/engine/foundation/math/vector.h"
#include "ksr/engine/scene/base_element.h"

class Particles;
class Texture2D;

struct Particle {
    Vector startPosition;
    Vector position;
    Vector velocity;
    float radialAcceleration = 0;  ///< Away from the screen's origin, not from the emitter.
    float tangentialAcceleration = 0;
    RGBAColor color;
    RGBAColor colorDelta;  ///< Per second.
    float size = 0;        ///< Of the point, or the factor on a quad's size.
    float lifeLeft = 0;
    float spin = 0;       ///< Radians per second.
    float spinAngle = 0;  ///< Radians.
    float quadWidth = 0;
    float quadHeight = 0;
};

struct PointSprite {
    Vector position;
    float size = 0;
};

class ParticleSystemDelegate {
public:
    /// Repeated in every update while the system is stopped and has no particle left.
    virtual void particlesFinished(Particles* /*particles*/) {}

protected:
    ~ParticleSystemDelegate() = default;
};

/// A particle gets each value plus or minus up to its variance. Angles are in degrees, times in
/// seconds.
class Particles : public BaseElement {
public:
    static constexpr float kForever = -1;

    void dealloc() override;
    void draw() override;
    void update(float delta) override;

    /// Null when memory runs out.
    virtual Particles* initWithTotalParticles(int capacity);
    virtual bool addParticle();
    virtual void initParticle(Particle* particle);
    /// Starts emitting, with that many particles at once.
    virtual void startSystem(int initialParticles);
    /// Living particles go on until they die.
    virtual void stopSystem();
    virtual void resetSystem();
    virtual bool isFull();
    virtual void setBlendAdditive(bool additive);

    bool active = false;
    float duration = 0;
    float elapsed = 0;
    Vector gravity;
    Vector positionVariance;
    float angle = 0;
    float angleVariance = 0;
    float speed = 0;
    float speedVariance = 0;
    float tangentialAcceleration = 0;
    float tangentialAccelerationVariance = 0;
    float radialAcceleration = 0;
    float radialAccelerationVariance = 0;
    float size = 0;
    float sizeVariance = 0;
    float life = 0;
    float lifeVariance = 0;
    RGBAColor colorAtBirth;
    RGBAColor colorAtBirthVariance;
    RGBAColor colorAtDeath;
    RGBAColor colorAtDeathVariance;

    std::unique_ptr<Particle[]> pool;  ///< The first `liveCount` are alive.
    int totalParticles = 0;
    int liveCount = 0;
    bool blendAdditive = false;
    float rate = 0;  ///< Particles per second.
    float rateAccumulator = 0;

    Texture2D* texture = nullptr;  ///< Retained.
    std::unique_ptr<PointSprite[]> pointData;
    std::unique_ptr<RGBAColor[]> colorData;
    // Both buffers are filled by every draw, so they need nothing after the context was lost.
    uint32_t pointBuffer = 0;
    uint32_t colorBuffer = 0;
    int drawnCount = 0;
    ParticleSystemDelegate* delegate = nullptr;

protected:
    /// Changes a particle's velocity and position over `delta`.
    using Motion = void (*)(Particle& particle, Vector pull, float delta);

    static void accelerate(Particle& particle, Vector pull, float delta);
    static float vary(float base, float variance);

    bool initPool(int capacity, int colorsPerParticle);
    /// Emits, then moves and ages every particle. `update` does this once, with `accelerate`.
    void step(float delta, Motion motion);
    /// Fills the colour buffer and switches GL's colour array on, reading from it.
    void enableColors(int colorsPerParticle);

    virtual void writeDrawData(const Particle& particle, int slot);
    virtual void moveSlot(int from, int to);

private:
    static RGBAColor vary(RGBAColor base, RGBAColor variance);

    void emit(float delta);
    void drawPoints();
};
