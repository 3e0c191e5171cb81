#pragma once

#include <cstdint>

#include "hollin/gamesys/particles/emitter_record.h"
#include "hollin/gamesys/particles/particle_pool.h"
#include "hollin/platform/runtime/geometry.h"

class CGxPZxFrame;

enum EmitterResult : int {
    EMITTER_POOL_EMPTY = 0,
    EMITTER_EMITTED = 1,
    EMITTER_CUT_SHORT = 2,  ///< Its maximum or the pool's end was reached while it emitted.
    EMITTER_FINISHED = 3,
};

/// A source of particles. One that is generating replaces those that die; any other emits its
/// maximum once, and is finished when the last of them has died.
class CGsEmitter {
public:
    /// The particles come from `CGsParticleMgr`, which must outlive the emitter. A null record
    /// stands for the default settings.
    CGsEmitter(const tagGsEmitter* record, int frame, int maxParticles, bool generating);
    CGsEmitter(int frame, int maxParticles, bool generating)
        : CGsEmitter(nullptr, frame, maxParticles, generating) {}
    CGsEmitter(const CGsEmitter&) = delete;
    CGsEmitter& operator=(const CGsEmitter&) = delete;
    ~CGsEmitter() { DeleteAll(); }

    /// Resets where the emitter is and how it goes with the camera.
    void Initialize();
    void SetDefaultEmitter();
    /// From a resource, and to a storage file.
    bool Load(const char* name) { return loadEmitterRecord(name, m_record); }
    bool Save(const char* name) const;

    void SetPosition(int16_t x, int16_t y, bool moveParticles);
    void AddPosition(int16_t dx, int16_t dy, bool moveParticles);
    void SetGenerating(bool generating) { m_generating = generating; }
    /// Whether the screen position is the position less the camera's.
    void SetScreenRelative(bool relative) { m_screenRelative = relative; }
    /// Whether the emitter moves along with the camera.
    void SetFollowCamera(bool follow) { m_followCamera = follow; }
    /// Whether its manager deletes the emitter once it is finished, as it does by default.
    void SetAutoDelete(bool autoDelete) { m_autoDelete = autoDelete; }

    const tagGsEmitter& GetRecord() const { return m_record; }
    TGXPOINT GetPosition() const { return m_position; }
    TGXPOINT GetScreenPosition() const { return m_screenPosition; }
    int GetFrameIndex() const { return m_frameIndex; }
    /// The living particles, and those that have died since it stopped generating.
    int GetCount() const { return m_count; }
    bool IsAutoDelete() const { return m_autoDelete; }
    EmitterResult GetResult() const { return m_result; }

    bool AddParticle();
    /// Moves one of this emitter's particles, or takes it back and gives false.
    bool UpdateParticle(tagGsParticle* particle);
    EmitterResult UpdateEmitter(int cameraX, int cameraY);
    /// The parts of `frame` are the pictures that a particle goes through, from last to first.
    bool RenderEmitter(const CGxPZxFrame* frame) const;
    void DeleteAll();

protected:
    CGsEmitter(ParticlePool& pool, const tagGsEmitter* record, int frame, int maxParticles,
               bool generating);

private:
    void followCamera(TGXPOINT camera);
    EmitterResult emit();
    void launch(tagGsParticle& particle) const;
    void recycle(tagGsParticle* particle);

    ParticlePool& m_pool;
    tagGsEmitter m_record;
    tagGsParticle* m_newest = nullptr;  ///< The head of the list of its particles.
    uint16_t m_count = 0;
    uint16_t m_frameIndex = 0;
    bool m_generating = false;
    TGXPOINT m_position;
    TGXPOINT m_camera;  ///< As of the last update.
    TGXPOINT m_screenPosition;
    bool m_screenRelative = false;
    bool m_followCamera = false;
    bool m_autoDelete = true;
    EmitterResult m_result = EMITTER_POOL_EMPTY;
    int32_t m_jitterX = 0;  ///< A random push to the right in every move, in 1/512 pixel.
};
