// Particle systems that draw each particle as one of an image's quads.
#pragma once

#include "ksr/engine/particles/particles.h"

class Image;
class ImageMultiDrawer;

class MultiParticles : public Particles {
public:
    void dealloc() override;
    void draw() override;
    /// Picks one of the image's quads at random.
    void initParticle(Particle* particle) override;

    /// Null when memory runs out.
    virtual MultiParticles* initWithTotalParticlesandImageGrid(int capacity, Image* image);

    ImageMultiDrawer* drawer = nullptr;
    Image* imageGrid = nullptr;

protected:
    /// Gives the particle that is being born this quad's picture.
    void setNewbornQuad(int quad);
    /// The part of `draw` between `preDraw` and `postDraw`. It leaves the blend function set.
    void drawQuads(BlendingMode blending);

    void writeDrawData(const Particle& particle, int slot) override;
    void moveSlot(int from, int to) override;
};

/// Its particles are emitted, move and age twice in each update; effects are tuned to that.
class RotateableMultiParticles : public MultiParticles {
public:
    void update(float delta) override;
    void initParticle(Particle* particle) override;

    float spin = 0;  ///< Degrees per second.
    float spinVariance = 0;

protected:
    void writeDrawData(const Particle& particle, int slot) override;
};

Vector rotatePreCalc(Vector point, float cosine, float sine, float cx, float cy);
