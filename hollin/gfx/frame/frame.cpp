// A frame's parts: their lifetime, drawing and measuring.
#include "hollin/gfx/frame/frame.h"

#include <utility>

#include "hollin/gfx/frame/bounds.h"
#include "hollin/gfx/image/pzx_bitmap.h"

namespace {

// Parts are expected to lie within this distance of the origin, because the union starts from it
// on either side.
constexpr int kFrameBoundsLimit = 30000;

/// Where a span starts once it is mirrored about the origin, or not.
int spanStart(int start, int length, bool mirrored) {
    // A span from 3 with length 10 ends at 13, so its mirror image starts at -13.
    return mirrored ? -(start + length) : start;
}

bool mirrorsX(enumDrawOP op, int param) {
    return op == DRAWOP_FLIP && flipsColumns(param);
}

bool mirrorsY(enumDrawOP op, int param) {
    return op == DRAWOP_FLIP && flipsRows(param);
}

}  // namespace

int scaledBy(int value, enumDrawOP op, int param) {
    if (op != DRAWOP_ENLARGE) {
        return value;
    }
    if (param >= 2) {
        return value * param;
    }
    // Dividing by the negative parameter and negating keeps the sign of the value and rounds
    // towards zero: 7 under -2 gives 3, and -7 gives -3. Parameters from -1 to 1 change nothing,
    // which also rules out a division by zero.
    return param <= -2 ? -(value / param) : value;
}

CGxPZxFrame::~CGxPZxFrame() {
    // Derived parts are already destroyed at this point, so only this class's own cleanup can run.
    // It gives back the image references.
    CGxPZxFrame::ForceDelete();
}

void CGxPZxFrame::ForceDelete() {
    setParts({});
}

void CGxPZxFrame::setParts(std::vector<FramePart> parts) {
    // The references are given back while the old parts still name their images; after the move
    // they could no longer be reached.
    for (int i = 0; i < partCount(); ++i) {
        setPartImage(i, nullptr);
    }
    m_parts = std::move(parts);
}

void CGxPZxFrame::setPartImage(int index, CGxPZxBitmap* image) {
    // The index must be that of an existing part. The new image is in place before the old one is
    // released, and setting the same image again stays balanced: one reference comes in and one
    // goes out.
    if (CGxPZxBitmap* previous = std::exchange(m_parts[index].image, image)) {
        previous->ReleaseRef();
    }
}

void CGxPZxFrame::Draw(int x, int y, enumDrawOP op, int param, _MC_GrpFrameBuffer* target) {
    // An unknown flip mode draws nothing at all.
    if (op == DRAWOP_FLIP && !isFlipMode(param)) {
        return;
    }
    for (const FramePart& part : m_parts) {
        if (!part.image) {
            continue;
        }
        // Each part is mirrored about the frame's origin by its own size, while Blt flips its
        // pixels, so the frame turns over as a whole. Flipping and enlarging are different
        // operations, so at most one of the two helpers changes the offset.
        const int left = spanStart(part.x, part.image->GetWidth(), mirrorsX(op, param));
        const int top = spanStart(part.y, part.image->GetHeight(), mirrorsY(op, param));
        part.image->Blt(x + scaledBy(left, op, param), y + scaledBy(top, op, param), -1, -1, 0, 0,
                        op, param, target);
    }
}

void CGxPZxFrame::DrawFast(int x, int y, enumDrawOP op, int param, _MC_GrpFrameBuffer* target) {
    for (const FramePart& part : m_parts) {
        if (part.image) {
            part.image->BltFast(x + part.x, y + part.y, -1, -1, 0, 0, op, param, target);
        }
    }
}

void CGxPZxFrame::CalcFrameRect() {
    Bounds bounds(kFrameBoundsLimit);
    for (const FramePart& part : m_parts) {
        if (part.image) {
            bounds.add(part.x, part.y, part.image->GetWidth(), part.image->GetHeight());
        }
    }
    // If no part has an image, the bounds are still inside out, and a zero rectangle is stored
    // instead.
    m_rect = bounds.empty() ? TGXRECT{} : bounds.rect();
}

void CGxPZxFrame::GetFrameScreenPos(int& x, int& y, enumDrawOP op, int param) const {
    // Treats the union as Draw treats a single part. A rectangle from -5 with width 20 starts at
    // -15 when its columns are flipped.
    x += scaledBy(spanStart(m_rect.x, m_rect.w, mirrorsX(op, param)), op, param);
    y += scaledBy(spanStart(m_rect.y, m_rect.h, mirrorsY(op, param)), op, param);
}

void CGxPZxFrame::GetFrameScreenRect(int x, int y, TGXRECT& rect, enumDrawOP op, int param) const {
    // The coordinates are copies here, so moving them leaves the caller's values alone.
    GetFrameScreenPos(x, y, op, param);
    rect = makeRect(x, y, scaledBy(m_rect.w, op, param), scaledBy(m_rect.h, op, param));
}

int CGxPZxFrame::GetPixel(int x, int y) const {
    if (m_parts.empty()) {
        return GXPIXEL_NO_DATA;
    }
    // Later parts are drawn over earlier ones, so the search runs backwards to find the topmost
    // first.
    for (auto part = m_parts.rbegin(); part != m_parts.rend(); ++part) {
        // Goes from the rectangle's corner to the origin and then to the part: with the rectangle
        // at -5, x of 8 and a part at 1, the column is 2.
        const int column = m_rect.x + x - part->x;
        const int row = m_rect.y + y - part->y;
        if (!part->image || column < 0 || row < 0 || column >= part->image->GetWidth() ||
            row >= part->image->GetHeight()) {
            continue;
        }
        // A negative answer means no colour in this part at that place, so the parts beneath get
        // their turn.
        if (const int colour = part->image->GetPixel(column, row); colour >= 0) {
            return colour;
        }
    }
    return GXPIXEL_TRANSPARENT;
}

const FramePart* GsPZxSubFrame(const CGxPZxFrame* frame, int index) {
    return frame && index >= 0 && index < frame->partCount() ? &frame->parts()[index] : nullptr;
}
