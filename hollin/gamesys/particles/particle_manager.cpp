/*
 * Runs a particle system in which emitters share one pool of particles and one package of
 * pictures. Setting up clears the emitters, sizes the pool and then loads or borrows the package.
 * Creating an emitter first readies its record, then hands it to the emitter list, which draws
 * with the current package.
 */
#include "hollin/gamesys/particles/particle_manager.h"

void CGsParticleMgr::InitParticleSystem(int count) {
    // Emitters must go before the reset, which replaces the block that holds their particles.
    DeleteAllEmitter();
    pool().reset(count);
}

bool CGsParticleMgr::InitParticleSystem(const char* packageName, int count, bool asset) {
    // Borrowing null passes only while no package is set, and leaves the place free for the load.
    // If the load fails, the new pool stays.
    return InitParticleSystem(nullptr, count) && LoadParticleImage(packageName, asset);
}

bool CGsParticleMgr::InitParticleSystem(CGxPZxMgr* pictures, int count) {
    if (!borrowPackage(pictures)) {
        return false;
    }
    InitParticleSystem(count);
    return true;
}

bool CGsParticleMgr::LoadParticleImage(const char* packageName, bool asset) {
    if (!loadPackage(packageName, asset)) {
        return false;
    }
    for (int i = 0; i < package()->GetAniCount(); ++i) {
        if (CGxPZxAni* animation = package()->GetAni(i)) {
            animation->CreateAniClip();
            animation->Stop(true);
            animation->Play(true);
        }
    }
    return true;
}

void CGsParticleMgr::DestroyParticleSystem() {
    DeleteAllEmitter();
    releaseResources();
}

CGsEmitter* CGsParticleMgr::CreateEmitter(int x, int y, int frame, int maxParticles,
                                          bool generating, const char* name, bool screenRelative,
                                          bool followCamera) {
    if (!prepareRecord(name)) {
        return nullptr;
    }
    // Without a name the record is null, so a record loaded earlier is not applied.
    return CreateEmitter(name ? &lastRecord() : nullptr, x, y, frame, maxParticles, generating,
                         screenRelative, name && followCamera);
}

CGsEmitter* CGsParticleMgr::CreateEmitter(const tagGsEmitter* record, int x, int y, int frame,
                                          int maxParticles, bool generating, bool screenRelative,
                                          bool followCamera) {
    CGsEmitter* emitter = m_emitters.create(
        {record, makePoint(x, y), frame, maxParticles, generating, screenRelative, followCamera});
    // A failed creation leaves the flag as it was.
    m_drawEnabled = m_drawEnabled || emitter != nullptr;
    return emitter;
}

void CGsParticleMgr::DrawAll() const {
    if (m_drawEnabled) {
        m_emitters.draw(package());
    }
}
