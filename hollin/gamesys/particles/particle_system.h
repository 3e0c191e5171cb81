#pragma once

#include <string>

#include "hollin/gamesys/particles/emitter_list.h"

/// What the plain and the layered manager have alike: the pool, the pictures, and the ".ptc" file
/// that was read last.
class ParticleSystem {
public:
    ParticlePool& pool() { return m_pool; }

    /// Makes the resource the last loaded record. A failure keeps the one before.
    bool LoadPTCData(const char* name);

protected:
    ParticleSystem() = default;
    ~ParticleSystem() = default;

    /// Null until there is one.
    CGxPZxMgr* package() const { return m_package; }
    /// False when there is a package already.
    bool borrowPackage(CGxPZxMgr* package);
    bool loadPackage(const char* name, bool asset);
    /// Frees the pool and a package of its own. The emitters must be gone.
    void releaseResources();

    /// Reads the ".ptc" resource, unless `name` is null or it was the last one.
    bool prepareRecord(const char* name);
    const tagGsEmitter& lastRecord() const { return m_lastRecord; }

private:
    ParticlePool m_pool;
    CGxPZxMgr* m_package = nullptr;
    Ref<CGxPZxMgr> m_ownedPackage;  ///< Empty when the package is borrowed.
    tagGsEmitter m_lastRecord;
    std::string m_lastRecordName;
};
