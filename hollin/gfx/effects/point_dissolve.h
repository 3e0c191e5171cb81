#pragma once

#include <cstdint>

struct tagLightBuffer {
    uint8_t* buffer = nullptr;
    int width = 0;
    int height = 0;
};

/// Takes a buffer of light levels from one level to another, block by block in random order.
class CPointDissolve {
public:
    CPointDissolve(tagLightBuffer* buffer, int blockWidth, int blockHeight, uint8_t fill,
                   uint8_t target);

    /// Sets all of `buffer`, which stays the caller's, to `fill`. Both levels are limited to 31.
    void Initialize(tagLightBuffer* buffer, int blockWidth, int blockHeight, uint8_t fill,
                    uint8_t target);
    /// Sets up to `count` more blocks to the target. True when none was left and it began anew.
    bool Dissolve(int count);

private:
    bool hasBlocks() const;
    int blockColumns() const { return m_buffer->width / m_blockWidth; }
    int blockRows() const { return m_buffer->height / m_blockHeight; }
    void restart();
    /// False when the block that chance picked had been dissolved before.
    bool dissolveRandomBlock();

    int m_remaining = 0;
    int m_blockWidth = 0;
    int m_blockHeight = 0;
    uint8_t m_target = 0;
    uint8_t m_fill = 0;
    tagLightBuffer* m_buffer = nullptr;
};
