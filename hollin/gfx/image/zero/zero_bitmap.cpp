/*
 * Keeps one run-length image with its palette, draws it and looks up single pixels. Create checks
 * the codes against the size before it stores anything, so a refused call leaves the earlier image
 * as it was, and later reads rely on that check. Until there are both codes and a palette table,
 * Blt draws nothing yet still answers true.
 */
#include "hollin/gfx/image/zero/zero_bitmap.h"

#include <utility>

#include "hollin/gfx/blit/dispatch.h"
#include "hollin/gfx/image/zero/run_cursor.h"

bool CGxPZxZero::Create(int w, int h, std::vector<uint8_t> codes, uint8_t keptByte, bool option) {
    if (w > INT16_MAX || h > INT16_MAX || !validateRunCodes(codes.data(), codes.size(), w, h)) {
        return false;
    }
    m_width = static_cast<int16_t>(w);
    m_height = static_cast<int16_t>(h);
    m_codes = std::move(codes);
    m_keptByte = keptByte;
    // Cleared first, so that a second Create does not inherit the option of the one before.
    m_flags &= ~(FLAG_REALLOCATED | FLAG_RUN_LENGTH_OPTION);
    m_flags |= option ? FLAG_RUN_LENGTH_OPTION : 0;
    return true;
}

void CGxPZxZero::ForceDelete() {
    m_codes = std::vector<uint8_t>();
    m_palette.Reset();
}

bool CGxPZxZero::Blt(int x, int y, int /*w*/, int /*h*/, int /*sx*/, int /*sy*/, enumDrawOP op,
                     int param, _MC_GrpFrameBuffer* target) {
    if (HasData()) {
        PutCompressImg(x, y, m_width, m_height, m_codes.data(), m_palette->GetColours(), op, param,
                       target);
    }
    return true;
}

bool CGxPZxZero::BltFast(int x, int y, int w, int h, int sx, int sy, enumDrawOP op, int param,
                         _MC_GrpFrameBuffer* target) {
    return CGxPZxZero::Blt(x, y, w, h, sx, sy, op, param, target);
}

int CGxPZxZero::GetPixel(int x, int y) const {
    if (!HasData()) {
        return GXPIXEL_NO_DATA;
    }
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return GXPIXEL_OUTSIDE;
    }
    RunCursor cursor(m_codes.data());
    for (int row = 0; row < y && !cursor.AtEndOfImage(); cursor.Next()) {
        row += cursor.AtEndOfLine() ? 1 : 0;
    }
    // Takes the length of each passed run off x: with runs of 3 and 4, x = 5 becomes 2 within the
    // second. A row that ends early stops the loop and counts as transparent.
    for (; cursor.AtRun() && x >= cursor.Length(); cursor.Next()) {
        x -= cursor.Length();
    }
    if (cursor.AtLiteral()) {
        return m_palette->GetColours()[cursor.Indexes()[x]];
    }
    return cursor.AtEndOfImage() ? GXPIXEL_OUTSIDE : GXPIXEL_TRANSPARENT;
}
