/*
 * Spreads emitters over numbered layers, each with its own list, while all layers share one
 * particle pool and one picture package. `InitParticleSystem` has to come first, since without
 * layers no emitter can be created. Creating an emitter makes its layer active, and updates and
 * drawing pass over layers that are not. Calls for all layers go from 0 up, so higher layers are
 * drawn over lower ones.
 */
#include "hollin/gamesys/particles/layered_particles.h"

CGsEmitterEx::CGsEmitterEx(const tagGsEmitter* record, int frame, int maxParticles, bool generating)
    : CGsEmitter(CGsParticleMgrEx::instance().pool(), record, frame, maxParticles, generating) {}

void CGsParticleMgrEx::InitParticleSystem(int count, int layers) {
    // The old layers go before the pool is reset, because their emitters give particles back as
    // they are destroyed. The number of layers is held to 0 to 127.
    m_layers = std::vector<Layer>(std::clamp<int>(layers, 0, INT8_MAX));
    pool().reset(count);
}

bool CGsParticleMgrEx::InitParticleSystem(CGxPZxMgr* pictures, int count, int8_t layers) {
    // A refused package leaves the layers and the pool as they were.
    if (!borrowPackage(pictures)) {
        return false;
    }
    InitParticleSystem(count, layers);
    return true;
}

bool CGsParticleMgrEx::InitParticleSystem(const char* packageName, int count, bool asset,
                                          int8_t layers) {
    // When the image fails to load, the new layers and pool stay set up.
    return InitParticleSystem(nullptr, count, layers) && LoadParticleImage(packageName, asset);
}

void CGsParticleMgrEx::DestroyParticleSystem() {
    // Comes first, since the emitters return their particles to the pool as they go.
    RemoveAllEmitter();
    releaseResources();
}

CGsEmitterEx* CGsParticleMgrEx::CreateEmitter(int layer, const tagGsEmitter* record, int x, int y,
                                              int frame, int maxParticles, bool generating,
                                              bool screenRelative, bool followCamera) {
    if (!exists(layer)) {
        return nullptr;
    }
    // Stays set when the emitters are gone; only `InitParticleSystem` starts again with inactive
    // layers.
    m_layers[layer].active = true;
    return m_layers[layer].emitters.create(
        {record, makePoint(x, y), frame, maxParticles, generating, screenRelative, followCamera});
}

CGsEmitterEx* CGsParticleMgrEx::CreateEmitter(int layer, int x, int y, int frame, int maxParticles,
                                              bool generating, const char* name,
                                              bool screenRelative, bool followCamera) {
    if (!prepareRecord(name)) {
        return nullptr;
    }
    // Without a name the emitter gets the default settings and never follows the camera. The last
    // record may be overwritten by a later load, as the emitter keeps a copy.
    return CreateEmitter(layer, name ? &lastRecord() : nullptr, x, y, frame, maxParticles,
                         generating, screenRelative, name && followCamera);
}

int CGsParticleMgrEx::SearchVectorEmitterIndex(const CGsEmitterEx* emitter) const {
    for (int layer = 0; layer < layerCount(); ++layer) {
        if (m_layers[layer].emitters.indexOf(emitter) >= 0) {
            return layer;
        }
    }
    return kNoLayer;
}

void CGsParticleMgrEx::DeleteEmitter(CGsEmitterEx* emitter, bool remove) {
    // `kNoLayer` never equals the holder, so it leaves an empty place.
    DeleteEmitter(emitter, remove ? SearchVectorEmitterIndex(emitter) : kNoLayer);
}

// The emitter is looked for in every layer, and `layer` only decides about the gap. For one held
// by layer 2, passing 2 moves the later ones down, while passing 1 empties its place.
void CGsParticleMgrEx::DeleteEmitter(CGsEmitterEx* emitter, int layer) {
    const int holder = SearchVectorEmitterIndex(emitter);
    if (holder == kNoLayer) {
        delete emitter;
    } else {
        m_layers[holder].emitters.destroy(emitter, holder == layer);
    }
}

void CGsParticleMgrEx::RemoveEmitter(int index, int layer) {
    if (exists(layer)) {
        // An empty place or an index out of range gives null, which deletes nothing.
        DeleteEmitter(m_layers[layer].emitters.at(index), layer);
    }
}

void CGsParticleMgrEx::RemoveAllEmitter(int layer) {
    if (exists(layer)) {
        m_layers[layer].emitters.clear();
    }
}

void CGsParticleMgrEx::RemoveAllEmitter() {
    for (Layer& layer : m_layers) {
        layer.emitters.clear();
    }
}

void CGsParticleMgrEx::StopGenerate(int layer) {
    if (exists(layer)) {
        m_layers[layer].emitters.stopGenerating();
    }
}

void CGsParticleMgrEx::StopGenerate() {
    for (Layer& layer : m_layers) {
        layer.emitters.stopGenerating();
    }
}

int CGsParticleMgrEx::GetTotalParticle(int layer) const {
    return exists(layer) ? m_layers[layer].emitters.particleCount() : 0;
}

int CGsParticleMgrEx::GetTotalParticle() const {
    int total = 0;
    for (const Layer& layer : m_layers) {
        total += layer.emitters.particleCount();
    }
    return total;
}

// Counts places, including those left empty.
int CGsParticleMgrEx::GetTotalEmitter(int layer) const {
    return exists(layer) ? m_layers[layer].emitters.count() : 0;
}

int CGsParticleMgrEx::GetTotalEmitter() const {
    int total = 0;
    for (const Layer& layer : m_layers) {
        total += layer.emitters.count();
    }
    return total;
}

void CGsParticleMgrEx::Update(int layer, int cameraX, int cameraY) {
    if (IsActive(layer)) {
        m_layers[layer].emitters.update(cameraX, cameraY);
    }
}

void CGsParticleMgrEx::Update(int cameraX, int cameraY) {
    for (int layer = 0; layer < layerCount(); ++layer) {
        Update(layer, cameraX, cameraY);
    }
}

void CGsParticleMgrEx::Draw(int layer, bool sort) {
    if (!IsActive(layer)) {
        return;
    }
    if (sort) {
        // Changes the indexes that `RemoveEmitter` takes, so look them up again after a sorted
        // draw.
        SortEmitter(layer);
    }
    m_layers[layer].emitters.draw(package());
}

// Sorting stays within a layer: an emitter at y 300 in layer 0 is still drawn before one at y 10
// in layer 1.
void CGsParticleMgrEx::Draw(bool sort) {
    for (int layer = 0; layer < layerCount(); ++layer) {
        Draw(layer, sort);
    }
}

void CGsParticleMgrEx::SortEmitter(int layer) {
    if (exists(layer)) {
        m_layers[layer].emitters.sortByY();
    }
}
