/*
 * Keeps the pool, the package and the last record for the managers. The package pointer serves
 * borrowed and owned packages alike, while a separate reference holds only an owned one.
 */
#include "hollin/gamesys/particles/particle_system.h"

#include "hollin/gfx/package/loaders.h"

bool ParticleSystem::LoadPTCData(const char* name) {
    if (!loadEmitterRecord(name, m_lastRecord)) {
        return false;
    }
    // Stored only after a successful load, so the name keeps matching the record that
    // prepareRecord reuses.
    m_lastRecordName = name;
    return true;
}

bool ParticleSystem::borrowPackage(CGxPZxMgr* package) {
    if (m_package != nullptr) {
        return false;
    }
    m_package = package;
    return true;
}

bool ParticleSystem::loadPackage(const char* name, bool asset) {
    CGxPZxMgr* loaded = GsLoadPzx(name, asset);
    if (loaded == nullptr) {
        return false;
    }
    m_ownedPackage = Ref<CGxPZxMgr>::Adopt(loaded);
    m_package = loaded;
    return true;
}

void ParticleSystem::releaseResources() {
    if (m_ownedPackage) {
        m_ownedPackage = {};
        m_package = nullptr;
    }
    m_pool.reset(0);
}

bool ParticleSystem::prepareRecord(const char* name) {
    return name == nullptr || (!m_lastRecordName.empty() && m_lastRecordName == name) ||
           LoadPTCData(name);
}
