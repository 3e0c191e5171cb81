// The game's particles. The application object updates them every tick; a screen draws them.
#pragma once

#include "hollin/gamesys/particles/particle_system.h"
#include "hollin/gamesys/singleton.h"

class CGsParticleMgr : public CGsSingleton<CGsParticleMgr>, public ParticleSystem {
public:
    virtual ~CGsParticleMgr() { DestroyParticleSystem(); }

    /// Makes a pool of `count` particles. Emitters of an earlier pool are deleted.
    void InitParticleSystem(int count);
    /// The same, with the package of pictures; both refuse when there is one already.
    bool InitParticleSystem(const char* packageName, int count, bool asset);
    /// The package stays the caller's.
    bool InitParticleSystem(CGxPZxMgr* pictures, int count);
    bool LoadParticleImage(const char* packageName, bool asset);
    void DestroyParticleSystem();

    /// An emitter of the pictures in `frame`, set up by a ".ptc" resource. Without `name` it has
    /// the defaults and never follows the camera. It is the manager's, and is deleted once it has
    /// finished. Null when the resource is of no use or there are too many emitters.
    CGsEmitter* CreateEmitter(int x, int y, int frame, int maxParticles, bool generating,
                              const char* name, bool screenRelative, bool followCamera);
    CGsEmitter* CreateEmitter(const tagGsEmitter* record, int x, int y, int frame, int maxParticles,
                              bool generating, bool screenRelative, bool followCamera);
    /// Without `remove` its place stays taken until `DeleteAllEmitter`.
    void DeleteEmitter(CGsEmitter* emitter, bool remove) { m_emitters.destroy(emitter, remove); }
    void DeleteAllEmitter() { m_emitters.clear(); }
    void StopGenerate() { m_emitters.stopGenerating(); }

    int GetTotalParticle() const { return m_emitters.particleCount(); }
    int GetTotalEmitter() const { return m_emitters.count(); }

    void UpdateAll(int cameraX, int cameraY) { m_emitters.update(cameraX, cameraY); }
    void DrawAll() const;
    /// A new emitter turns drawing on again.
    void SetDrawEnabled(bool enabled) { m_drawEnabled = enabled; }

private:
    EmitterList<CGsEmitter> m_emitters;
    bool m_drawEnabled = true;
};
