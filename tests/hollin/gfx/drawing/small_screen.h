// A main screen of either depth whose pixels a test can compare as a whole.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "hollin/gfx/blit/pixel_format.h"
#include "tests/support/hollin/all_workers.h"
#include "tests/support/hollin/hollin_screen.h"

using Pixels = std::vector<uint32_t>;

/// A frame buffer of exactly its own size, so that the sanitizers see a step outside it.
class ExactBuffer {
public:
    // Copies the pixels into storage of the width the depth asks for and points the record at it.
    // At depth 32 the pointer type is still Pixel16, so a reader has to go by bitsPerPixel.
    ExactBuffer(int width, int height, int depth, const Pixels& pixels)
        : record{width, height, 0, depth, nullptr} {
        if (depth == 32) {
            m_wide = pixels;
            record.pixels = reinterpret_cast<Pixel16*>(m_wide.data());
        } else {
            m_narrow.assign(pixels.begin(), pixels.end());
            record.pixels = m_narrow.data();
        }
    }
    // A copy's record would still point into the vector of the object it was copied from.
    ExactBuffer(const ExactBuffer&) = delete;

    Pixels pixels() const {
        return record.bitsPerPixel == 32 ? m_wide : Pixels(m_narrow.begin(), m_narrow.end());
    }

    _MC_GrpFrameBuffer record;

private:
    std::vector<Pixel16> m_narrow;
    std::vector<Pixel32> m_wide;
};

// The same count and seed give the same pixels. Values stay within 16 bits, so the narrow buffer
// holds them without loss.
inline Pixels noise(size_t count, unsigned seed) {
    std::mt19937 random(seed);
    Pixels pixels(count);
    for (uint32_t& pixel : pixels) {
        pixel = random() & 0xFFFF;
    }
    return pixels;
}

struct ScreenShape {
    int topRows;
    TGXRECT clip;
};

/// Starts out as noise, with every worker installed.
class SmallScreen {
public:
    static constexpr int kWidth = 40;
    static constexpr int kHeight = 30;
    static constexpr ScreenShape kWhole{0, {0, 0, kWidth, kHeight}};
    // The clip covers columns 4 to 31 and rows 3 to 22, which leaves a margin on all four sides
    // where a stray write shows up as changed noise.
    static constexpr ScreenShape kInset{2, {4, 3, 28, 20}};

    // Repeats the noise the screen starts with, for a test to build its expected picture from.
    static Pixels background() { return noise(kWidth * kHeight, 1); }

    explicit SmallScreen(int depth = 16, ScreenShape shape = kInset)
        : workers(depth), m_buffer(kWidth, kHeight, depth, background()), m_shape(shape) {
        record().frameBuffer = &m_buffer.record;
        record().topRows = shape.topRows;
        record().clip = shape.clip;
    }

    CGcxScreenBuffer& record() { return m_screen.record(); }
    Pixels pixels() const { return m_buffer.pixels(); }

    // Row 0 lies below the top rows: with kInset, (4, 3) is at (3 + 2) * 40 + 4 = 204.
    size_t indexOf(int x, int y) const { return (y + m_shape.topRows) * kWidth + x; }
    bool showsColumn(int x) const {
        return x >= m_shape.clip.x && x < m_shape.clip.x + m_shape.clip.w;
    }
    bool showsRow(int y) const {
        return y >= m_shape.clip.y && y < m_shape.clip.y + m_shape.clip.h;
    }
    bool shows(int x, int y) const { return showsColumn(x) && showsRow(y); }

    support::AllWorkers workers;

private:
    support::HollinScreen m_screen;
    ExactBuffer m_buffer;
    ScreenShape m_shape;
};
