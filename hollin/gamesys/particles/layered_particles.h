// Particles in layers, so that other things can be drawn between them.
#pragma once

#include <vector>

#include "hollin/gamesys/particles/particle_system.h"
#include "hollin/gamesys/singleton.h"

/// An emitter whose particles come from `CGsParticleMgrEx`, which must outlive it.
class CGsEmitterEx : public CGsEmitter {
public:
    CGsEmitterEx(const tagGsEmitter* record, int frame, int maxParticles, bool generating);
    CGsEmitterEx(int frame, int maxParticles, bool generating)
        : CGsEmitterEx(nullptr, frame, maxParticles, generating) {}
};

/// Its calls are those of `CGsParticleMgr`, for one layer or for all from layer 0 up. A layer that
/// does not exist is an empty one that takes no emitter.
class CGsParticleMgrEx : public CGsSingleton<CGsParticleMgrEx>, public ParticleSystem {
public:
    static constexpr int kNoLayer = -1;

    void InitParticleSystem(int count, int layers);
    bool InitParticleSystem(CGxPZxMgr* pictures, int count, int8_t layers);
    bool InitParticleSystem(const char* packageName, int count, bool asset, int8_t layers);
    bool LoadParticleImage(const char* packageName, bool asset) {
        return loadPackage(packageName, asset);
    }
    /// The layers stay, empty.
    void DestroyParticleSystem();

    CGsEmitterEx* CreateEmitter(int layer, const tagGsEmitter* record, int x, int y, int frame,
                                int maxParticles, bool generating, bool screenRelative,
                                bool followCamera);
    CGsEmitterEx* CreateEmitter(int layer, int x, int y, int frame, int maxParticles,
                                bool generating, const char* name, bool screenRelative,
                                bool followCamera);
    /// The layer that holds the emitter, or `kNoLayer`.
    int SearchVectorEmitterIndex(const CGsEmitterEx* emitter) const;

    /// Without `remove`, or given a layer that is not its own, the emitter leaves an empty place.
    void DeleteEmitter(CGsEmitterEx* emitter, bool remove);
    void DeleteEmitter(CGsEmitterEx* emitter, int layer);
    void RemoveEmitter(CGsEmitterEx* emitter) { DeleteEmitter(emitter, true); }
    void RemoveEmitter(CGsEmitterEx* emitter, int layer) { DeleteEmitter(emitter, layer); }
    void RemoveEmitter(int index, int layer);
    void RemoveAllEmitter(int layer);
    void RemoveAllEmitter();
    void StopGenerate(int layer);
    void StopGenerate();

    int GetTotalParticle(int layer) const;
    int GetTotalParticle() const;
    int GetTotalEmitter(int layer) const;
    int GetTotalEmitter() const;
    /// Whether the layer has ever had an emitter.
    bool IsActive(int layer) const { return exists(layer) && m_layers[layer].active; }

    void Update(int layer, int cameraX, int cameraY);
    void Update(int cameraX, int cameraY);
    void Draw(int layer, bool sort);
    void Draw(bool sort);
    /// From the top of the screen down. The emitters keep their new indexes.
    void SortEmitter(int layer);

private:
    struct Layer {
        EmitterList<CGsEmitterEx> emitters;
        bool active = false;
    };

    int layerCount() const { return static_cast<int>(m_layers.size()); }
    bool exists(int layer) const { return layer >= 0 && layer < layerCount(); }

    std::vector<Layer> m_layers;
};
