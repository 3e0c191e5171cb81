// The game's particle effects. Their users place them, start them and give them a delegate.
#pragma once

#include "ksr/engine/particles/multi_particles.h"

/// Star pieces all over the screen.
class StarsBreak : public RotateableMultiParticles {
public:
    StarsBreak* initWithTotalParticlesandImageGrid(int capacity, Image* image) override;
    void draw() override;
};

/// The puff of an air pump. Its pieces move and age twice in each update, and slow down.
class PumpDirt : public MultiParticles {
public:
    PumpDirt* initWithTotalParticlesAngleandImageGrid(int capacity, float degrees, Image* image);
    void initParticle(Particle* particle) override;
    void update(float delta) override;
};

/// The pieces of a broken candy.
class CandyBreak : public RotateableMultiParticles {
public:
    CandyBreak* initWithTotalParticlesandImageGrid(int capacity, Image* image) override;
    void initParticle(Particle* particle) override;
    void draw() override;
};
