#pragma once

#include <cstdint>
#include <vector>

struct tagGsParticle {
    tagGsParticle* previous = nullptr;
    tagGsParticle* next = nullptr;
    int32_t originX = 0;  ///< Pixels.
    int32_t originY = 0;
    int32_t offsetX = 0;  ///< From the origin, in 1/512 pixel.
    int32_t offsetY = 0;
    int32_t velocityX = 0;
    int32_t velocityY = 0;
    int32_t value = 0;  ///< The draw operation's parameter, times 256.
    int32_t valueStep = 0;
    uint16_t life = 0;  ///< Moves left. At 0 the next update takes the particle back.
};

/// All of a manager's particles, in one block. Those that no emitter has form a free list.
class ParticlePool {
public:
    /// No particle may be out when the block is replaced.
    void reset(int count) {
        m_block = std::vector<tagGsParticle>(count > 0 ? count : 0);
        m_firstFree = nullptr;
        for (auto particle = m_block.rbegin(); particle != m_block.rend(); ++particle) {
            giveBack(&*particle);
        }
    }

    bool hasFree() const { return m_firstFree != nullptr; }

    /// There must be a free one.
    tagGsParticle* take() {
        tagGsParticle* particle = m_firstFree;
        m_firstFree = particle->next;
        *particle = {};
        return particle;
    }

    void giveBack(tagGsParticle* particle) {
        particle->next = m_firstFree;
        m_firstFree = particle;
    }

private:
    std::vector<tagGsParticle> m_block;
    tagGsParticle* m_firstFree = nullptr;
};
