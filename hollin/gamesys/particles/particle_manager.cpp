#include "hollin/gamesys/particles/particle_manager.h"

void CGsParticleMgr::InitParticleSystem(int count) {
    DeleteAllEmitter();
    pool().reset(count);
}

bool CGsParticleMgr::InitParticleSystem(const char* packageName, int count, bool asset) {
    return InitParticleSystem(nullptr, count) && LoadParticleImage(packageName, asset);
}

bool CGsParticleMgr::InitParticleSystem(CGxPZxMgr* pictures, int count) {
    if (package() != nullptr) {
        return false;
    }
    InitParticleSystem(count);
    borrowPackage(pictures);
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
    EmitterOrder order{nullptr,    makePoint(x, y), frame,       maxParticles,
                       generating, screenRelative,  followCamera};
    return takeRecordFrom(name, order) ? create(order) : nullptr;
}

CGsEmitter* CGsParticleMgr::CreateEmitter(const tagGsEmitter* record, int x, int y, int frame,
                                          int maxParticles, bool generating, bool screenRelative,
                                          bool followCamera) {
    return create(
        {record, makePoint(x, y), frame, maxParticles, generating, screenRelative, followCamera});
}

CGsEmitter* CGsParticleMgr::create(const EmitterOrder& order) {
    CGsEmitter* emitter = m_emitters.create(order);
    m_drawEnabled = m_drawEnabled || emitter != nullptr;
    return emitter;
}

void CGsParticleMgr::DrawAll() const {
    if (m_drawEnabled) {
        m_emitters.draw(package());
    }
}
