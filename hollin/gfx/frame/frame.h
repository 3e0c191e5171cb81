// A frame is what the game draws: positioned images, and the boxes that lay out or collide.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "hollin/gfx/draw_op.h"
#include "hollin/gfx/frame/boxes.h"
#include "hollin/gfx/frame/placed_image.h"
#include "hollin/gfx/source/reference.h"
#include "hollin/platform/mc/frame_buffer.h"
#include "hollin/platform/runtime/geometry.h"

/// An offset or a length under `op`: enlarging multiplies it by a parameter of 2 or more, and
/// divides it by the negation of one of -2 or less.
int scaledBy(int value, enumDrawOP op, int param);

/// A null `target` is the main frame buffer in every drawing call.
class CGxPZxFrame : public CGxReference {
public:
    ~CGxPZxFrame() override;
    void ForceDelete() override;

    virtual bool IsExistBoundingBox() const { return false; }
    /// Enlarging and flipping also move the parts, about the frame's origin at (x, y).
    virtual void Draw(int x, int y, enumDrawOP op = DRAWOP_COPY, int param = 0,
                      _MC_GrpFrameBuffer* target = nullptr);
    /// Leaves every part at its offset, whatever the operation.
    virtual void DrawFast(int x, int y, enumDrawOP op = DRAWOP_COPY, int param = 0,
                          _MC_GrpFrameBuffer* target = nullptr);
    /// Moves (x, y) from the frame's origin to the top-left corner of what `Draw` covers.
    virtual void GetFrameScreenPos(int& x, int& y, enumDrawOP op, int param) const;
    virtual void GetFrameScreenRect(int x, int y, TGXRECT& rect, enumDrawOP op, int param) const;
    virtual void CalcFrameRect();
    /// The topmost colour at (x, y) from the rectangle's corner, or a `GxPixelResult`.
    virtual int GetPixel(int x, int y) const;

    /// The union of the parts, from the origin, as of the last `CalcFrameRect`.
    TGXRECT rect() const { return m_rect; }
    int partCount() const { return static_cast<int>(m_parts.size()); }
    const std::vector<FramePart>& parts() const { return m_parts; }
    /// Takes over the references of any images in the parts.
    void setParts(std::vector<FramePart> parts);
    /// Takes over the caller's reference, and releases the image that the part had.
    void setPartImage(int index, CGxPZxBitmap* image);
    /// Only a `CGxPZxFrameBB` keeps them.
    virtual void setBoxes(const FrameBoxes& /*boxes*/) {}

    /// `list` is a `BoxList`; any other value means all boxes.
    int GetBoundingBoxCount(int list) const;
    /// Empty when the list has no such box. For any list but the two, the union of all boxes.
    TGXRECT GetBoundingBox(int list, int index) const;
    int GetTotalBoundingBoxCount() const;
    int GetReferencePointCount() const;
    /// x in the low 16 bits and y in the high 16; 0 when there is no such point.
    uint32_t GetReferencePoint(int index) const;
    /// Outlines the attack boxes in magenta and the damage boxes in green.
    void DrawBB(int x, int y, _MC_GrpFrameBuffer* target = nullptr) const;

    /// Hit tests of a frame whose origin is at (x, y). `flags` is a set of `HitFlag`s; edges that
    /// touch count as a hit. A null frame hits nothing.
    static HitResult Intersect(const CGxPZxFrame* frame, int x, int y, int px, int py,
                               uint16_t flags);
    static HitResult CollisionDetect(const CGxPZxFrame* frame, int x, int y, const TGXRECT* rect,
                                     uint16_t flags);
    static HitResult CollisionDetect(const CGxPZxFrame* frame, int x, int y,
                                     const CGxPZxFrame* other, int otherX, int otherY,
                                     uint16_t flags);

    /// The depth level (1-10, 0 for none), found with less and less searching.
    int GetDepthC0() const;  ///< In any part.
    int GetDepthC1() const;  ///< In the first part.
    int GetDepthC2() const;  ///< In the first part's first code.
    int GetDepthC3() const;  ///< That code is taken for a depth code, whatever it is.
    int GetDepthC4() const { return GetDepthC3(); }
    // Parameterised frames keep their codes in the same part record.
    int GetDepthC0_EX() const { return GetDepthC0(); }
    int GetDepthC1_EX() const { return GetDepthC1(); }
    int GetDepthC2_EX() const { return GetDepthC2(); }
    int GetDepthC3_EX() const { return GetDepthC3(); }
    int GetDepthC4_EX() const { return GetDepthC4(); }

    using DepthFunctions = std::array<int (CGxPZxFrame::*)() const, 5>;
    static DepthFunctions GetDepthCondition;
    static void ChangeDepthCFunction(bool ex);

protected:
    void setRect(TGXRECT rect) { m_rect = rect; }

private:
    virtual const FrameBoxes& boxes() const;

    std::vector<FramePart> m_parts;
    TGXRECT m_rect;
};

class CGxPZxFrameBB : public CGxPZxFrame {
public:
    void ForceDelete() override;
    bool IsExistBoundingBox() const override { return true; }
    void setBoxes(const FrameBoxes& boxes) override { m_boxes = boxes; }

private:
    const FrameBoxes& boxes() const override { return m_boxes; }

    FrameBoxes m_boxes;
};

/// Null when the frame has no such part.
const FramePart* GsPZxSubFrame(const CGxPZxFrame* frame, int index);
