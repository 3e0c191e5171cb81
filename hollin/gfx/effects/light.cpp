/*
 * Keeps a coarse grid of light levels and scales the brightness of the screen by it. An
 * `Initialize` call allocates the grid and sets the stamp; each frame then needs `Clear`, the
 * `DrawLight` calls and `ApplyLight` in that order, since stamps only raise what `Clear` filled
 * in. One pointer reads the stamp, whether the caller owns it or `LoadLight` does.
 */
#include "hollin/gfx/effects/light.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

#include "hollin/gfx/blit/pixel_format.h"
#include "hollin/gfx/blit/surface.h"
#include "hollin/platform/runtime/resources.h"

namespace {

constexpr int kCellSize = 2;

bool hasRawExtension(const char* name) {
    constexpr std::string_view kExtension = ".raw";
    // Tries each dot in turn and compares four characters without regard to case, so "a.b.RAW"
    // passes, as does a name with more text after the extension.
    for (const char* dot = std::strchr(name, '.'); dot != nullptr;
         dot = std::strchr(dot + 1, '.')) {
        if (strncasecmp(dot, kExtension.data(), kExtension.size()) == 0) {
            return true;
        }
    }
    return false;
}

template <class Pixel>
Pixel lit(Pixel pixel, unsigned level) {
    return fromChannels<Pixel>([=](auto channel) {
        // Level 32 leaves a channel as it is; at level 8 a channel of 20 becomes 20 * 8 / 32 = 5.
        return (channel.of(pixel) * level / CGcxLight::kFullBrightness) & channel.kMax;
    });
}

}  // namespace

bool CGcxLight::CreateLightBuffer() {
    m_map.reset();
    // A size of 0 is replaced by one taken from the screen and then kept, so later calls allocate
    // that same size.
    if (m_width == 0 || m_height == 0) {
        const Surface surface = mainSurface();
        m_width = surface.buffer.width / kCellSize;
        m_height = (surface.buffer.height - surface.topRows) / kCellSize;
    }
    // The tests for less than 1 come first, so the division that guards the product against
    // overflow cannot divide by zero.
    if (m_width < 1 || m_height < 1 || m_width > INT32_MAX / m_height) {
        return false;
    }
    m_map.reset(static_cast<uint8_t*>(MC_knlCalloc(m_width * m_height)));
    return m_map != nullptr;
}

bool CGcxLight::Initialize(const uint8_t* stamp, int w, int h) {
    if (!CreateLightBuffer()) {
        return false;
    }
    m_ownedStamp.reset();
    setStamp(stamp, w != 0 ? w : m_width, h != 0 ? h : m_height);
    return true;
}

bool CGcxLight::Initialize(const char* name, int w, int h) {
    return CreateLightBuffer() && LoadLight(name, w != 0 ? w : m_width, h != 0 ? h : m_height);
}

bool CGcxLight::LoadLight(const char* name, int w, int h) {
    m_ownedStamp.reset();
    // The owned stamp has just been freed, so the pointer must not keep its address when a check
    // below fails.
    setStamp(nullptr, 0, 0);
    if (name == nullptr || !hasRawExtension(name)) {
        return false;
    }
    int length = 0;
    KnlBuffer stamp(GcxLoadResData(name, &length));
    if (!stamp || length < int64_t{w} * h) {
        return false;
    }
    m_ownedStamp = std::move(stamp);
    setStamp(m_ownedStamp.get(), w, h);
    return true;
}

void CGcxLight::setStamp(const uint8_t* stamp, int w, int h) {
    m_stamp = stamp;
    m_stampWidth = w;
    m_stampHeight = h;
}

void CGcxLight::Clear() {
    if (isOn()) {
        // Ambient level 1 fills in 0, which is black, and 33 fills in full brightness.
        std::fill_n(m_map.get(), m_width * m_height, m_ambientLevel - 1);
    }
}

void CGcxLight::DrawLight(int x, int y, int sub) {
    if (!isOn() || m_stamp == nullptr) {
        return;
    }
    // Shifts, since a position left of or above the screen must round down too.
    const int left = (x >> 1) - (m_stampWidth >> 1);
    const int top = (y >> 1) - (m_stampHeight >> 1);
    const int right = std::min(left + m_stampWidth, m_width);
    const int bottom = std::min(top + m_stampHeight, m_height);
    for (int row = std::max(top, 0); row < bottom; ++row) {
        for (int column = std::max(left, 0); column < right; ++column) {
            uint8_t& cell = m_map[row * m_width + column];
            const int level = m_stamp[(row - top) * m_stampWidth + (column - left)] - sub;
            // Taking the greater level keeps overlapping lights from adding up, and a level that
            // `sub` made negative loses to the cell.
            cell = static_cast<uint8_t>(std::max<int>(cell, level));
        }
    }
}

void CGcxLight::ApplyLight(_MC_GrpFrameBuffer* frameBuffer) const {
    if (!isOn()) {
        return;
    }
    const Surface surface = mainSurface(frameBuffer);
    const int width = std::min(m_width * kCellSize, surface.buffer.width);
    const int height = std::min(m_height * kCellSize, surface.buffer.height - surface.topRows);
    withTypedPixels(surface.buffer, [&](auto* pixels) {
        for (int y = 0; y < height; ++y) {
            auto* row = pixels + surface.offsetOf(0, y);
            const uint8_t* levels = &m_map[y / kCellSize * m_width];
            for (int x = 0; x < width; ++x) {
                row[x] = lit(row[x], levels[x / kCellSize]);
            }
        }
    });
}
