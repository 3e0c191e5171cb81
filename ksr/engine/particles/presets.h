// Ready-made particle effects.
#pragma once

#include "ksr/engine/particles/multi_particles.h"

// Drawn as point sprites, so its size is the point's own and not a factor on a quad.
class GLSun : public Particles {
public:
    GLSun* initWithTexture(Texture2D* sprite);
};

class GLSmokeParticles : public Particles {
public:
    GLSmokeParticles* initWithTexture(Texture2D* sprite);
};

class GLFireworks : public MultiParticles {
public:
    // Overrides the base init, so a call through a `MultiParticles` pointer also applies the
    // effect's settings.
    GLFireworks* initWithTotalParticlesandImageGrid(int capacity, Image* image) override;
};

class GLBubbleParticles : public MultiParticles {
public:
    GLBubbleParticles* initWithTotalParticlesandImageGrid(int capacity, Image* image) override;
};

class GLVulcanoParticles : public MultiParticles {
public:
    GLVulcanoParticles* initWithTotalParticlesandImageGrid(int capacity, Image* image) override;
};

class GLTest : public MultiParticles {
public:
    GLTest* initWithTotalParticlesandImageGrid(int capacity, Image* image) override;
};

class GLGlassBreak : public MultiParticles {
public:
    // Not an override: the inherited init that takes a capacity does not apply the glass settings.
    GLGlassBreak* initWithImageGrid(Image* image);
};
