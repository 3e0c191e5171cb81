/*
 * Launches, moves, draws and takes back the particles of one emitter, which borrows them from a
 * pool and keeps them in a doubly linked list, newest first. An update moves the emitter with the
 * camera, ages the list, then emits. Drawing uses the camera kept by the last update, so it
 * belongs after one. A particle's place is its origin in pixels plus an offset in 1/512 pixel.
 */
#include "hollin/gamesys/particles/emitter.h"

#include <algorithm>

#include "hollin/gamesys/files/whole_files.h"
#include "hollin/gamesys/maths/integer_maths.h"
#include "hollin/gamesys/particles/particle_manager.h"
#include "hollin/gfx/frame/frame.h"
#include "hollin/gfx/image/pzx_bitmap.h"
#include "hollin/gfx/random.h"

namespace {

constexpr int kOffsetFractionBits = 9;
// 1 << 7, so 128 units to a quarter pixel and 512 to a whole one.
constexpr int kOffsetPerQuarterPixel = 1 << (kOffsetFractionBits - 2);
constexpr int kValueFractionBits = 8;
constexpr int kSineFractionBits = 16;

/// The settings come from files, and may be such that sums and products go round in 32 bits.
int32_t wrap(int64_t value) {
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

void advance(int32_t& value, int64_t step) {
    value = wrap(value + step);
}

// Starts half a width below the base and adds a random part: base 10 and width 4 give 8 to 12. The
// sum is made in 64 bits and then cut to 32, so extreme settings wrap round.
int32_t spread(int32_t base, int32_t width) {
    return wrap(int64_t{base} - (width >> 1) + Random(wrap(int64_t{width} + 1)));
}

}  // namespace

CGsEmitter::CGsEmitter(const tagGsEmitter* record, int frame, int maxParticles, bool generating)
    : CGsEmitter(CGsParticleMgr::instance().pool(), record, frame, maxParticles, generating) {}

CGsEmitter::CGsEmitter(ParticlePool& pool, const tagGsEmitter* record, int frame, int maxParticles,
                       bool generating)
    : m_pool(pool),
      m_record(record ? *record : tagGsEmitter{}),
      m_frameIndex(static_cast<uint16_t>(frame)),
      m_generating(generating) {
    // The argument replaces the record's own maximum and is cut to 16 bits. `kRecordMaxParticles`
    // has to be resolved before this, as `EmitterList::create` does: -1 would become 65535 here.
    m_record.maxParticles = static_cast<uint16_t>(maxParticles);
}

// Leaves the settings, the particles and their count alone.
void CGsEmitter::Initialize() {
    m_position = m_camera = m_screenPosition = {};
    m_screenRelative = false;
    m_followCamera = false;
    m_autoDelete = true;
    m_result = EMITTER_POOL_EMPTY;
    m_jitterX = 0;
}

// The maximum given at construction goes too, and becomes the record's default of 128.
void CGsEmitter::SetDefaultEmitter() {
    m_record = {};
    m_jitterX = 0;
    m_count = 0;
}

bool CGsEmitter::Save(const char* name) const {
    return CGsFile::Save(&m_record, name, kEmitterFileSize);
}

// Particles born in different places come to share one origin, but each keeps its own offset from
// it.
void CGsEmitter::SetPosition(int16_t x, int16_t y, bool moveParticles) {
    m_position = {x, y};
    for (tagGsParticle* particle = m_newest; moveParticles && particle; particle = particle->next) {
        particle->originX = x;
        particle->originY = y;
    }
}

void CGsEmitter::AddPosition(int16_t dx, int16_t dy, bool moveParticles) {
    m_position = makePoint(m_position.x + dx, m_position.y + dy);
    for (tagGsParticle* particle = m_newest; moveParticles && particle && particle->life > 0;
         particle = particle->next) {
        particle->originX += dx;
        particle->originY += dy;
    }
}

bool CGsEmitter::AddParticle() {
    if (m_count >= m_record.maxParticles || !m_pool.hasFree()) {
        return false;
    }
    tagGsParticle* particle = m_pool.take();
    // `recycle` takes a particle without a previous one for the head, so `take` must hand it over
    // with that link null.
    particle->next = m_newest;
    if (m_newest != nullptr) {
        m_newest->previous = particle;
    }
    m_newest = particle;
    launch(*particle);
    ++m_count;
    return true;
}

void CGsEmitter::launch(tagGsParticle& particle) const {
    particle.offsetX = spread(0, m_record.birthSpreadX) * kOffsetPerQuarterPixel;
    particle.offsetY = spread(0, m_record.birthSpreadY) * kOffsetPerQuarterPixel;
    particle.originX = m_position.x;
    particle.originY = m_position.y;

    const int angle = spread(m_record.angle, m_record.angleSpread);
    const int64_t speed = spread(m_record.speed, m_record.speedSpread);
    particle.velocityX = wrap(speed * GsCos65535(angle)) >> kSineFractionBits;
    particle.velocityY = wrap(speed * GsSin65535(angle)) >> kSineFractionBits;

    particle.value = spread(m_record.startValue, m_record.startValueSpread);
    const int64_t endValue = spread(m_record.endValue, m_record.endValueSpread);
    // At least one tick, since the next line divides by it.
    particle.life = std::clamp<int>(spread(m_record.life, m_record.lifeSpread), 1, UINT16_MAX);
    // From 52428 to 3276 in 4 ticks is a step of -12288. The division drops the remainder, so the
    // last value may fall slightly short of the end value.
    particle.valueStep = wrap((endValue - particle.value) / particle.life);
}

bool CGsEmitter::UpdateParticle(tagGsParticle* particle) {
    if (particle->life == 0) {
        recycle(particle);
        // Only a generating emitter gets the room back. Otherwise the dead stay counted, which
        // holds the total emitted to the maximum and lets `UpdateEmitter` see the end.
        if (m_generating && m_count > 0) {
            --m_count;
        }
        return false;
    }
    // The random number is drawn even without jitter: the match's sequence goes on from here.
    const int64_t jitter = (m_jitterX >> 1) + Random(m_jitterX + 1 - (m_jitterX >> 1));
    // The offset moves by the velocity from before this tick's acceleration, so the first move is
    // at launch speed.
    advance(particle->offsetX, particle->velocityX + jitter);
    advance(particle->offsetY, particle->velocityY);
    advance(particle->velocityX, m_record.accelerationX);
    advance(particle->velocityY, m_record.accelerationY);
    advance(particle->value, particle->valueStep);
    --particle->life;
    return true;
}

void CGsEmitter::recycle(tagGsParticle* particle) {
    (particle->previous ? particle->previous->next : m_newest) = particle->next;
    if (particle->next != nullptr) {
        particle->next->previous = particle->previous;
    }
    m_pool.giveBack(particle);
}

EmitterResult CGsEmitter::UpdateEmitter(int cameraX, int cameraY) {
    followCamera(makePoint(cameraX, cameraY));
    // Judged before the particles move, so the end is reported one update after the last particle
    // was taken back. A count of 0 means that nothing has been emitted yet, or that a generating
    // emitter has run empty.
    const bool finished = m_newest == nullptr && m_count != 0;
    for (tagGsParticle* particle = m_newest; particle != nullptr;) {
        // Read first, because the update may give the particle back to the pool.
        tagGsParticle* next = particle->next;
        UpdateParticle(particle);
        particle = next;
    }
    m_result = finished ? EMITTER_FINISHED : emit();
    return m_result;
}

void CGsEmitter::followCamera(TGXPOINT camera) {
    if (m_followCamera) {
        // Shifts by the camera's movement: position 100 becomes 110 when the camera goes from 20
        // to 30. Living particles keep their origins.
        m_position =
            makePoint(m_position.x - m_camera.x + camera.x, m_position.y - m_camera.y + camera.y);
    }
    m_screenPosition =
        m_screenRelative ? makePoint(m_position.x - camera.x, m_position.y - camera.y) : m_position;
    m_camera = camera;
}

EmitterResult CGsEmitter::emit() {
    if (!m_pool.hasFree()) {
        return EMITTER_POOL_EMPTY;
    }
    // A draw of 0 or less emits nothing and still counts as emitted.
    for (int left = spread(m_record.emission, m_record.emissionSpread); left > 0; --left) {
        if (!AddParticle()) {
            return EMITTER_CUT_SHORT;
        }
    }
    return EMITTER_EMITTED;
}

bool CGsEmitter::RenderEmitter(const CGxPZxFrame* frame) const {
    if (m_newest == nullptr || frame == nullptr || frame->partCount() == 0) {
        return false;
    }
    for (const tagGsParticle* particle = m_newest; particle; particle = particle->next) {
        // With 4 parts, a life of 6 shows parts 2, 1, 0, 3, 2, 1, 0.
        const FramePart* part = GsPZxSubFrame(frame, particle->life % frame->partCount());
        if (part->image == nullptr) {
            continue;
        }
        const int x = particle->originX + (particle->offsetX >> kOffsetFractionBits) - m_camera.x;
        const int y = particle->originY + (particle->offsetY >> kOffsetFractionBits) - m_camera.y;
        part->image->Draw(x + part->x, y + part->y, static_cast<enumDrawOP>(m_record.drawOp),
                          particle->value >> kValueFractionBits);
    }
    return true;
}

void CGsEmitter::DeleteAll() {
    while (m_newest != nullptr) {
        recycle(m_newest);
    }
    // With the count at 0 the emitter is not taken for finished, and may emit its maximum again.
    m_count = 0;
}
