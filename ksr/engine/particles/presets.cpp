/*
 * Describes each effect as an `EmitterSettings` and applies it to an emitter before its pool is
 * allocated. Several descriptions start from `burst` or `bubbles` and change some fields, so an
 * edit there reaches the effects built on it. In the braces for angle, speed, life and size, the
 * first number is the value and the second its variance. Two effects draw points from a texture;
 * the others draw quads from an image.
 */
#include "ksr/engine/particles/presets.h"

#include "ksr/engine/foundation/math/screen_metrics.h"
#include "ksr/engine/graphics/texture_2d.h"
#include "ksr/engine/particles/emitter_settings.h"

namespace {

constexpr int kSunCapacity = 150;
constexpr int kSmokeCapacity = 50;
constexpr int kGlassCapacity = 50;

/// Nearly white pieces that fly every way and darken within about a second.
EmitterSettings burst(int capacity) {
    EmitterSettings settings;
    // As many births per second as the pool holds, with lives averaging one second, keep the pool
    // about full.
    settings.rate = capacity;
    // A variance of 360 covers every direction, whatever the base angle.
    settings.angle = {90, 360};
    settings.life = {1, 0.5f};
    settings.colorAtBirthVariance = {0, 0, 0.2f, 0.1f};
    settings.colorAtDeath = blackRGBA;
    settings.additive = true;
    return settings;
}

EmitterSettings sun() {
    EmitterSettings settings = burst(kSunCapacity);
    settings.speed = {20, 5};
    settings.size = {30, 10};
    settings.colorAtBirth = {0.76f, 0.25f, 0.12f, 1};
    // Clears what `burst` set, so each particle starts in the same colour.
    settings.colorAtBirthVariance = {};
    return settings;
}

EmitterSettings smoke() {
    EmitterSettings settings;
    // This is 6.25 births per second; with lives averaging 8 seconds, about 50 particles are
    // alive, which is the capacity.
    settings.rate = kSmokeCapacity * 0.125f;
    settings.angle = {-90, 5};
    settings.speed = {20, 7};
    settings.positionVariance = {15, 0};
    settings.life = {8, 4};
    settings.size = {60, 10};
    settings.colorAtDeath = {1, 1, 1, 0};
    settings.additive = true;
    return settings;
}

EmitterSettings fireworks(int capacity) {
    EmitterSettings settings = burst(capacity);
    // -280 is the same direction as 80 degrees, so headings lie between 40 and 120 and lead
    // towards positive y, as gravity does.
    settings.angle = {-280, 40};
    settings.speed = {350, 50};
    settings.gravity = {0, 500};
    settings.life = {2, 0.5f};
    settings.size = {0.2f, 0.1f};
    return settings;
}

EmitterSettings bubbles() {
    EmitterSettings settings;
    // Does not follow the capacity. Lives average 20 seconds, so about 200 would be alive, and a
    // smaller pool holds births back.
    settings.rate = 10;
    settings.angle = {-90, 5};
    settings.speed = {5, 1};
    settings.gravity = {0, -1};
    // Half the width to either side spans the whole screen when the emitter stands in its middle.
    settings.positionVariance = {SCREEN_WIDTH / 2, 0};
    settings.tangentialAcceleration = {0, 1};
    settings.radialAcceleration = {0, 1};
    settings.life = {20, 10};
    settings.size = {1.5f, 0.5f};
    return settings;
}

EmitterSettings vulcano() {
    EmitterSettings settings = bubbles();
    settings.colorAtDeath = transparentRGBA;
    settings.additive = true;
    return settings;
}

EmitterSettings testPattern(int capacity) {
    EmitterSettings settings = burst(capacity);
    settings.speed = {50, 20};
    settings.positionVariance = {30, 30};
    // Pieces range from nothing to twice the quad's size.
    settings.size = {1, 1};
    return settings;
}

EmitterSettings glassBreak() {
    EmitterSettings settings = burst(kGlassCapacity);
    settings.duration = 10;
    settings.speed = {70, 5};
    settings.gravity = {0, 200};
    settings.positionVariance = {10, 10};
    settings.life = {1, 0.3f};
    settings.size = {1, 0.3f};
    // Undoes the additive blending that `burst` switched on.
    settings.additive = false;
    return settings;
}

template <class Preset>
Preset* initPoints(Preset* preset, int capacity, Texture2D* sprite,
                   const EmitterSettings& settings) {
    // Retained before the pool is made; `dealloc` releases it after a failed init as well.
    preset->texture = retained(sprite);
    applySettings(*preset, settings);
    return preset->initWithTotalParticles(capacity) != nullptr ? preset : nullptr;
}

template <class Preset>
Preset* initQuads(Preset* preset, int capacity, Image* image, const EmitterSettings& settings) {
    applySettings(*preset, settings);
    // Naming the class bypasses virtual dispatch. Presets override this method and call
    // `initQuads` from it, so a plain call would recurse without end.
    return preset->MultiParticles::initWithTotalParticlesandImageGrid(capacity, image) != nullptr
               ? preset
               : nullptr;
}

}  // namespace

GLSun* GLSun::initWithTexture(Texture2D* sprite) {
    return initPoints(this, kSunCapacity, sprite, sun());
}

GLSmokeParticles* GLSmokeParticles::initWithTexture(Texture2D* sprite) {
    return initPoints(this, kSmokeCapacity, sprite, smoke());
}

GLFireworks* GLFireworks::initWithTotalParticlesandImageGrid(int capacity, Image* image) {
    return initQuads(this, capacity, image, fireworks(capacity));
}

GLBubbleParticles* GLBubbleParticles::initWithTotalParticlesandImageGrid(int capacity,
                                                                         Image* image) {
    return initQuads(this, capacity, image, bubbles());
}

GLVulcanoParticles* GLVulcanoParticles::initWithTotalParticlesandImageGrid(int capacity,
                                                                           Image* image) {
    return initQuads(this, capacity, image, vulcano());
}

GLTest* GLTest::initWithTotalParticlesandImageGrid(int capacity, Image* image) {
    return initQuads(this, capacity, image, testPattern(capacity));
}

GLGlassBreak* GLGlassBreak::initWithImageGrid(Image* image) {
    return initQuads(this, kGlassCapacity, image, glassBreak());
}
