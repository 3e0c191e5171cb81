// A placed piece of equipment, and the frame that is made of such pieces.
#pragma once

#include <cstdint>
#include <vector>

#include "hollin/gfx/frame/frame.h"
#include "hollin/gfx/image/pzx_bitmap.h"

/// In a slot: the attribute wears nothing.
inline constexpr int kNoPiece = -1;

/// One piece as it appears in one frame of a character.
class CGxEquipment : public CGxReference {
public:
    struct Part {
        Ref<CGxPZxBitmap> image;  ///< Null when its module is missing; the part is then left out.
        uint8_t x = 0;
        uint8_t y = 0;
    };

    void ForceDelete() override { m_parts.clear(); }

    void Draw(int x, int y, enumDrawOP op, int param, _MC_GrpFrameBuffer* target);
    void DrawFast(int x, int y, enumDrawOP op, int param, _MC_GrpFrameBuffer* target);
    /// The union of the parts, from the frame's origin. Inside out when there are none.
    void CalcEquipRect(int& x, int& y, int& w, int& h) const;
    void GetEquipScreenPos(int& x, int& y) const;

    void setOffset(TGXPOINT offset) { m_offset = offset; }
    void setParts(std::vector<Part> parts);

private:
    void DrawParts(decltype(&CGxPZxBitmap::Blt) blt, int x, int y, enumDrawOP op, int param,
                   _MC_GrpFrameBuffer* target);

    std::vector<Part> m_parts;
    TGXPOINT m_offset;
};

/// Draws its pieces instead of parts, each at its own offset whatever the operation.
class CGxPZxEquipFrame : public CGxPZxFrame {
public:
    static constexpr uint16_t kNoCharFrame = 0xFFFF;

    void ForceDelete() override;
    void Draw(int x, int y, enumDrawOP op = DRAWOP_COPY, int param = 0,
              _MC_GrpFrameBuffer* target = nullptr) override;
    void DrawFast(int x, int y, enumDrawOP op = DRAWOP_COPY, int param = 0,
                  _MC_GrpFrameBuffer* target = nullptr) override;
    void CalcFrameRect() override;
    using CGxPZxFrame::GetFrameScreenPos;
    void GetFrameScreenPos(int& x, int& y) const { GetFrameScreenPos(x, y, DRAWOP_COPY, 0); }

    /// Lets go of the pieces, and makes an empty position for every slot that is set.
    void PrepareSetEquipment(const int* slots, int slotCount);
    /// Takes over the caller's hold, unless there is no such position. Null leaves a gap.
    bool AddEquipment(CGxEquipment* equipment, int position);
    /// Closes the gaps.
    void RefreshEquipment();
    void DeleteEquipments();

    /// Whether it has been prepared for any slot, even if none of their pieces appears in it.
    bool isDressed() const { return m_dressed; }
    int equipmentCount() const { return static_cast<int>(m_pieces.size()); }
    /// Its number in the frame file, which is also its row in the equipment file.
    uint16_t charFrame() const { return m_charFrame; }
    void setCharFrame(uint16_t number) { m_charFrame = number; }

private:
    std::vector<Ref<CGxEquipment>> m_pieces;  ///< From back to front.
    uint16_t m_charFrame = kNoCharFrame;
    bool m_dressed = false;
};
