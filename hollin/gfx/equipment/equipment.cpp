/*
 * Draws and measures pieces of equipment and the character frames that wear them. A piece adds its
 * own offset and each part's position to the drawing point; a frame passes its pieces the same
 * point in list order, so later ones cover earlier ones. To dress a frame, call
 * `PrepareSetEquipment`, then `AddEquipment` for the positions, then `RefreshEquipment` to close
 * the gaps.
 */
#include "hollin/gfx/equipment/equipment.h"

#include <algorithm>
#include <utility>

#include "hollin/gfx/frame/bounds.h"

namespace {

constexpr int kEquipBoundsLimit = 99999;

}  // namespace

void CGxEquipment::setParts(std::vector<Part> parts) {
    m_parts = std::move(parts);
}

// `Draw` and `DrawFast` share this loop and differ in the bitmap method they pass. Parts without
// an image are skipped.
void CGxEquipment::DrawParts(decltype(&CGxPZxBitmap::Blt) blt, int x, int y, enumDrawOP op,
                             int param, _MC_GrpFrameBuffer* target) {
    for (const Part& part : m_parts) {
        if (part.image) {
            (*part.image.*blt)(x + m_offset.x + part.x, y + m_offset.y + part.y, -1, -1, 0, 0, op,
                               param, target);
        }
    }
}

void CGxEquipment::Draw(int x, int y, enumDrawOP op, int param, _MC_GrpFrameBuffer* target) {
    DrawParts(&CGxPZxBitmap::Blt, x, y, op, param, target);
}

void CGxEquipment::DrawFast(int x, int y, enumDrawOP op, int param, _MC_GrpFrameBuffer* target) {
    DrawParts(&CGxPZxBitmap::BltFast, x, y, op, param, target);
}

// The rectangle is relative to the drawing point: an offset of 10 and a part at 4 put that part's
// left edge at 14.
void CGxEquipment::CalcEquipRect(int& x, int& y, int& w, int& h) const {
    Bounds bounds(kEquipBoundsLimit);
    for (const Part& part : m_parts) {
        if (part.image) {
            bounds.add(m_offset.x + part.x, m_offset.y + part.y, part.image->GetWidth(),
                       part.image->GetHeight());
        }
    }
    x = bounds.left();
    y = bounds.top();
    w = bounds.width();
    h = bounds.height();
}

void CGxEquipment::GetEquipScreenPos(int& x, int& y) const {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    CalcEquipRect(left, top, width, height);
    // The caller passes in the drawing point, and the piece's corner is added to it.
    x += left;
    y += top;
}

void CGxPZxEquipFrame::ForceDelete() {
    DeleteEquipments();
    CGxPZxFrame::ForceDelete();
}

void CGxPZxEquipFrame::Draw(int x, int y, enumDrawOP op, int param, _MC_GrpFrameBuffer* target) {
    for (const Ref<CGxEquipment>& piece : m_pieces) {
        if (piece) {
            piece->Draw(x, y, op, param, target);
        }
    }
}

void CGxPZxEquipFrame::DrawFast(int x, int y, enumDrawOP op, int param,
                                _MC_GrpFrameBuffer* target) {
    for (const Ref<CGxEquipment>& piece : m_pieces) {
        if (piece) {
            piece->DrawFast(x, y, op, param, target);
        }
    }
}

void CGxPZxEquipFrame::CalcFrameRect() {
    Bounds bounds(kEquipBoundsLimit);
    for (const Ref<CGxEquipment>& piece : m_pieces) {
        if (piece) {
            int x = 0;
            int y = 0;
            int w = 0;
            int h = 0;
            piece->CalcEquipRect(x, y, w, h);
            bounds.add(x, y, w, h);
        }
    }
    setRect(bounds.rect());
}

// Makes one empty position for each slot that holds a piece, so three slots of which one is
// `kNoPiece` give two positions.
void CGxPZxEquipFrame::PrepareSetEquipment(const int* slots, int slotCount) {
    // Without this, `resize` would keep earlier pieces in the new positions.
    DeleteEquipments();
    m_pieces.resize(std::count_if(slots, slots + slotCount, [](int e) { return e != kNoPiece; }));
    m_dressed = !m_pieces.empty();
}

bool CGxPZxEquipFrame::AddEquipment(CGxEquipment* equipment, int position) {
    // On false the reference has not been taken and still belongs to the caller.
    if (position < 0 || position >= equipmentCount()) {
        return false;
    }
    // Takes over the caller's reference and releases any piece held at this position.
    m_pieces[position] = Ref<CGxEquipment>::Adopt(equipment);
    return true;
}

void CGxPZxEquipFrame::RefreshEquipment() {
    const auto isGap = [](const Ref<CGxEquipment>& piece) { return !piece; };
    // The remaining pieces keep their order, and with it the drawing order, but their positions
    // shift, so `AddEquipment` must not rely on the old numbers afterwards. `m_dressed` stays set
    // even if no piece is left.
    m_pieces.erase(std::remove_if(m_pieces.begin(), m_pieces.end(), isGap), m_pieces.end());
}

void CGxPZxEquipFrame::DeleteEquipments() {
    m_pieces.clear();
    m_dressed = false;
}
