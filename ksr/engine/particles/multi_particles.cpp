/*
 * Draws a pool of particles as textured quads, each showing one of the image's quads. A birth
 * writes the texture coordinates once, while each step writes corners and colours again into the
 * slot the particle then holds. Drawing uploads the colours and hands the first `drawnCount` quads
 * to the drawer. The rotating kind runs a second step per update and turns the corners about the
 * particle's centre.
 */
#include "ksr/engine/particles/multi_particles.h"

#include <GLES/gl.h>

#include <algorithm>
#include <cmath>

#include "ksr/engine/foundation/math/random.h"
#include "ksr/engine/foundation/math/scalar_math.h"
#include "ksr/engine/graphics/texture_2d.h"
#include "ksr/engine/scene/image/image_multi_drawer.h"

MultiParticles* MultiParticles::initWithTotalParticlesandImageGrid(int capacity, Image* image) {
    imageGrid = retained(image);
    drawer = new ImageMultiDrawer;
    const bool allocated = drawer->initWithImageandCapacity(image, capacity) != nullptr &&
                           initPool(capacity, kCornersPerQuad);
    return allocated ? this : nullptr;
}

void MultiParticles::dealloc() {
    releaseAndClear(drawer);
    releaseAndClear(imageGrid);
    Particles::dealloc();
}

void MultiParticles::setNewbornQuad(int quad) {
    const Quad2D texels = quadCoordinatesOf(imageGrid->texture, quad);
    const Quad3D unplaced;
    // Writes at `liveCount`, so it must run before `addParticle` counts the newborn. The corners
    // stay unplaced until a step writes them.
    drawer->setTextureQuadatVertexQuadatIndex(&texels, &unplaced, liveCount);
}

void MultiParticles::initParticle(Particle* particle) {
    const Texture2D* sheet = imageGrid->texture;
    const int quad = randomBelow(sheet != nullptr ? sheet->quadsCount : 0);
    setNewbornQuad(quad);
    Particles::initParticle(particle);
    const Rectangle rect = quadRectOf(sheet, quad);
    // Must follow the base call, which clears the whole particle. `size` is a factor here: a quad
    // 40 wide at size 1.5 is drawn 60 wide.
    particle->quadWidth = rect.w * particle->size;
    particle->quadHeight = rect.h * particle->size;
}

void MultiParticles::writeDrawData(const Particle& particle, int slot) {
    // The position is the quad's centre: at (100, 50), a 40 by 20 quad starts at (80, 40).
    const Vector corner = particle.position - Vector{particle.quadWidth, particle.quadHeight} / 2;
    drawer->vertices[slot] =
        makeQuad3D({corner.x, corner.y, particle.quadWidth, particle.quadHeight});
    std::fill_n(&colorData[slot * kCornersPerQuad], kCornersPerQuad, particle.color);
}

void MultiParticles::moveSlot(int from, int to) {
    Particles::moveSlot(from, to);
    drawer->vertices[to] = drawer->vertices[from];
    // Texture coordinates are written only at birth, so they must follow the particle or it would
    // change its picture.
    drawer->texCoordinates[to] = drawer->texCoordinates[from];
}

void MultiParticles::drawQuads(BlendingMode blending) {
    setGLBlending(blending);
    enableColors(kCornersPerQuad);
    drawer->drawNumberOfQuads(drawnCount);
    glDisableClientState(GL_COLOR_ARRAY);
}

void MultiParticles::draw() {
    preDraw();
    drawQuads(blendAdditive ? BLENDING_ADDITIVE : BLENDING_PREMULTIPLIED);
    setGLBlending(BLENDING_PREMULTIPLIED);
    postDraw();
}

void RotateableMultiParticles::initParticle(Particle* particle) {
    MultiParticles::initParticle(particle);
    particle->spin = static_cast<float>(degreesToRadians(vary(spin, spinVariance)));
}

void RotateableMultiParticles::update(float delta) {
    const KeepAlive keep(this);
    MultiParticles::update(delta);
    step(delta, [](Particle& particle, Vector pull, float seconds) {
        accelerate(particle, pull, seconds);
        // Only this second pass turns the particle, so the angle advances once per update although
        // the motion runs twice.
        particle.spinAngle += particle.spin * seconds;
    });
}

void RotateableMultiParticles::writeDrawData(const Particle& particle, int slot) {
    MultiParticles::writeDrawData(particle, slot);
    const float cosine = std::cos(particle.spinAngle);
    const float sine = std::sin(particle.spinAngle);
    const auto turned = [&](Vector corner) {
        return rotatePreCalc(corner, cosine, sine, particle.position.x, particle.position.y);
    };
    Quad3D& quad = drawer->vertices[slot];
    // The base call has just laid the corners out upright, so the whole angle is applied, not the
    // change since the last step.
    quad = makeQuad3D(turned({quad.tlX, quad.tlY}), turned({quad.trX, quad.trY}),
                      turned({quad.blX, quad.blY}), turned({quad.brX, quad.brY}));
}

Vector rotatePreCalc(Vector point, float cosine, float sine, float cx, float cy) {
    const Vector arm = point - Vector{cx, cy};
    // A quarter turn (cosine 0, sine 1) about (1, 1) takes (3, 1) to (1, 3).
    return {arm.x * cosine - arm.y * sine + cx, arm.x * sine + arm.y * cosine + cy};
}
