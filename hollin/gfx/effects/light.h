#pragma once

#include <cstdint>

#include "hollin/platform/mc/frame_buffer.h"
#include "hollin/platform/mc/kernel.h"

/// A light level for each 2 x 2 pixels of the screen. Each frame it is cleared to the ambient
/// level, brightened by stamps of light, and applied to the finished picture.
class CGcxLight {
public:
    static constexpr uint8_t kFullBrightness = 32;

    /// The size is in cells. Without one the map covers the screen below its reserved rows.
    CGcxLight() = default;
    CGcxLight(int w, int h) : m_width(w), m_height(h) {}

    bool CreateLightBuffer();
    /// A new map, and a stamp of `w` x `h` levels that stays the caller's. 0 is the map's size.
    bool Initialize(const uint8_t* stamp, int w, int h);
    /// The same with the stamp of `LoadLight`.
    bool Initialize(const char* name, int w, int h);
    /// The stamp is a ".raw" resource of at least `w` x `h` bytes. After a failure there is none.
    bool LoadLight(const char* name, int w, int h);

    /// One above the level that `Clear` fills in; 0 turns the three operations below off.
    void setAmbientLevel(uint8_t level) { m_ambientLevel = level; }

    void Clear();
    /// Centres the stamp, dimmed by `sub`, on a screen position. It never darkens a cell.
    void DrawLight(int x, int y, int sub);
    /// Null is the main frame buffer; any other must have its geometry.
    void ApplyLight(_MC_GrpFrameBuffer* frameBuffer) const;

private:
    bool isOn() const { return m_ambientLevel != 0 && m_map; }
    void setStamp(const uint8_t* stamp, int w, int h);

    KnlBuffer m_map;
    int m_width = 0;
    int m_height = 0;
    KnlBuffer m_ownedStamp;
    const uint8_t* m_stamp = nullptr;
    int m_stampWidth = 0;
    int m_stampHeight = 0;
    uint8_t m_ambientLevel = 0;
};
