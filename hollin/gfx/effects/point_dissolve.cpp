/*
 * Fills a light buffer with one level and then turns randomly picked blocks to another, keeping
 * count of those left. `Dissolve` is meant to be called repeatedly; the call after the last block
 * refills the buffer.
 */
#include "hollin/gfx/effects/point_dissolve.h"

#include <algorithm>

#include "hollin/gfx/random.h"

namespace {

constexpr uint8_t kMaxLevel = 31;

}  // namespace

CPointDissolve::CPointDissolve(tagLightBuffer* buffer, int blockWidth, int blockHeight,
                               uint8_t fill, uint8_t target) {
    Initialize(buffer, blockWidth, blockHeight, fill, target);
}

void CPointDissolve::Initialize(tagLightBuffer* buffer, int blockWidth, int blockHeight,
                                uint8_t fill, uint8_t target) {
    m_buffer = buffer;
    m_blockWidth = blockWidth;
    m_blockHeight = blockHeight;
    m_fill = std::min(fill, kMaxLevel);
    m_target = std::min(target, kMaxLevel);
    if (hasBlocks()) {
        restart();
    }
}

bool CPointDissolve::Dissolve(int count) {
    // With equal levels every block looks dissolved already, and the search would never end.
    if (!hasBlocks() || m_fill == m_target) {
        return false;
    }
    if (m_remaining < 1) {
        restart();
        return true;
    }
    // A pick that hits a finished block costs nothing from `count`, so the loop tries again, and
    // needs more picks as fewer blocks remain.
    while (count > 0 && m_remaining > 0) {
        if (dissolveRandomBlock()) {
            --count;
            --m_remaining;
        }
    }
    return false;
}

bool CPointDissolve::hasBlocks() const {
    return m_buffer != nullptr && m_buffer->buffer != nullptr && m_blockWidth > 0 &&
           m_blockHeight > 0;
}

void CPointDissolve::restart() {
    // Only whole blocks count: a width of 100 with blocks of 16 gives 6 columns, and the last 4
    // pixels of a row keep the fill level.
    m_remaining = blockColumns() * blockRows();
    std::fill_n(m_buffer->buffer, m_buffer->width * m_buffer->height, m_fill);
}

bool CPointDissolve::dissolveRandomBlock() {
    const int top = Random(blockRows()) * m_blockHeight;
    const int left = Random(blockColumns()) * m_blockWidth;
    uint8_t* block = m_buffer->buffer + top * m_buffer->width + left;
    // The first pixel stands for the whole block, so other code must not write the target level
    // there between calls.
    if (*block == m_target) {
        return false;
    }
    for (int row = 0; row < m_blockHeight; ++row) {
        std::fill_n(block + row * m_buffer->width, m_blockWidth, m_target);
    }
    return true;
}
