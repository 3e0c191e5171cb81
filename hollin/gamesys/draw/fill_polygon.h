// Small polygons, filled line by line through the drawing facade.
#pragma once

#include <array>
#include <cstdint>

struct Tag_BBPoint {
    int32_t x = 0;
    int32_t y = 0;
};

/// Colours follow the facade's rule (see color.h).
class CBBGFillPolygon {
public:
    static constexpr int kMinVertices = 3;
    static constexpr int kMaxVertices = 8;

    /// A vertex of the closed ring.
    struct Node {
        uint8_t index = 0;
        uint8_t next = 0;
        uint8_t previous = 0;
        Tag_BBPoint point;
    };

    virtual ~CBBGFillPolygon() = default;

    /// Forgets the vertices and turns the outline on; the colours stay.
    void Initialize();
    void Release() { Initialize(); }
    void ClearVertex() { Initialize(); }
    /// Replaces the vertices. Too few leave nothing to draw; those beyond the limit are left out.
    bool InsertVertex(const Tag_BBPoint* points, int8_t count);
    /// Single vertices cannot be taken out: this does nothing.
    void DeleteVertex(Node* /*vertex*/) {}

    void SetFillColor(uint32_t color) { m_fillColor = color; }
    void SetOutlineColor(uint32_t color) { m_outlineColor = color; }
    /// Holds until the vertices are next replaced.
    void SetOutline(bool on) { m_outlineOn = on; }

    void Draw() const;
    void FillPolygon() const;
    void DrawBoundary() const;

private:
    struct Bounds {
        int top = 0;
        int bottom = 0;
        int left = 0;
        int right = 0;
    };

    Bounds boundsOnScreen() const;
    void fillRow(int y) const;

    std::array<Node, kMaxVertices> m_vertices{};
    uint8_t m_vertexCount = 0;
    Bounds m_bounds;
    bool m_fillOn = false;
    bool m_outlineOn = true;
    uint32_t m_outlineColor = 0xFFFFFF;
    uint32_t m_fillColor = 0xFF0000;
};

/// A blue band across the screen that steps up in the middle.
class CBBGFillPolygonBack : public CBBGFillPolygon {
public:
    CBBGFillPolygonBack();

    /// `offset` moves the step of the upper edge to the right.
    void SetVertex(int top, int height, int offset);
    void ResetVertex();
    void Draw();

private:
    void underline(int firstPoint, int lastPoint, uint32_t color) const;

    std::array<Tag_BBPoint, kMaxVertices> m_points{};  ///< Clockwise from the upper left.
    int m_top = 0;
    int m_height = 0;
    int m_offset = 0;
};
