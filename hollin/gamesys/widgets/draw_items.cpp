/*
 * Reads drawing items from a file and paints them at an offset. CGsDrawDataBase::read picks the
 * class by the kind byte and lets the new item load itself; a derived Load runs its base's first,
 * so the file holds the common fields before the special ones. Draw leaves out hidden items and
 * passes the others to the paint of their class. A nonzero emphasis recolours plain shapes, goes
 * through inside for filled ones and puts a rim around text.
 */
#include "hollin/gamesys/widgets/draw_items.h"

#include <algorithm>

#include "hollin/gamesys/maths/game_maths.h"
#include "hollin/gamesys/widgets/decorations.h"
#include "hollin/gfx/font/bitmap_font.h"

namespace {

// Gives the construction of every class the same signature, so that plain function pointers can
// fill the table below.
template <class Item>
std::unique_ptr<CGsDrawDataBase> make() {
    return std::make_unique<Item>();
}

/// By kind, from 1.
constexpr std::unique_ptr<CGsDrawDataBase> (*kMakers[])() = {
    make<CGsDrawRect>,          make<CGsDrawFillRect>,    make<CGsDrawRoundRect>,
    make<CGsDrawFillRoundRect>, make<CGsDrawEllipse>,     make<CGsDrawFillEllipse>,
    make<CGsDrawPolygon>,       make<CGsDrawFillPolygon>, make<CGsDrawText>,
    make<CGsDrawUserDef>,
};

/// The one state of a flash in which a rounded rectangle shows as it is.
constexpr int kFlashPause = 4;
constexpr uint32_t kFlashColor = 0xFFFFFF;

TGXPOINT readPoint(ByteReader& file) {
    const int16_t x = file.s16();
    return {x, file.s16()};
}

// An emphasis of 0 means none, so black cannot serve as one.
uint32_t either(uint32_t emphasis, Pixel16 own) {
    return emphasis != 0 ? emphasis : own;
}

// y grows downwards, so a positive dy moves the item up. Nothing keeps the old position: repeated
// calls add up, and a call with -dy undoes one with dy.
void raise(int16_t& y, int dy) {
    y = static_cast<int16_t>(y - dy);
}

}  // namespace

std::unique_ptr<CGsDrawDataBase> CGsDrawDataBase::read(ByteReader& file) {
    // Reads from a copy of the reader, so that file still stands at the kind byte, which Load
    // reads again into m_kind.
    const size_t kind = ByteReader(file).u8();
    // Kinds run from 1 to 10. Without the lower bound, a kind of 0 would index the table before
    // its start.
    if (kind < 1 || kind > std::size(kMakers)) {
        file.fail();
        return nullptr;
    }
    auto item = kMakers[kind - 1]();
    item->Load(file);
    // A failure anywhere in Load, such as the function check in CGsDrawUserDef, discards the
    // half-read item.
    return file.ok() ? std::move(item) : nullptr;
}

void CGsDrawDataBase::Load(ByteReader& file) {
    m_kind = file.u8();
    m_color = file.u16();
}

void CGsDrawDataBase::Draw(CGsGraphics& graphics, int x, int y, uint32_t emphasis) {
    if (m_state != kHidden) {
        paint(graphics, x, y, emphasis);
    }
}

void CGsDrawRect::Load(ByteReader& file) {
    CGsDrawDataBase::Load(file);
    const TGXPOINT corner = readPoint(file);
    // The size is stored like a point, with the width as x and the height as y.
    const TGXPOINT size = readPoint(file);
    m_rect = {corner.x, corner.y, size.x, size.y};
}

void CGsDrawRect::SetOffsetY(int dy) {
    raise(m_rect.y, dy);
}

bool CGsDrawRect::IsInRect(TGXPOINT point) const {
    return CheckPointIn(m_rect, point);
}

void CGsDrawRect::paint(CGsGraphics& graphics, int x, int y, uint32_t emphasis) {
    graphics.DrawRect(x + m_rect.x, y + m_rect.y, m_rect.w, m_rect.h, either(emphasis, m_color));
}

void CGsDrawFillRect::paint(CGsGraphics& graphics, int x, int y, uint32_t emphasis) {
    graphics.DrawFillRect(x + m_rect.x, y + m_rect.y, m_rect.w, m_rect.h, inside(emphasis));
    // The outline comes second because the filling would cover it. Passing 0 keeps it in the
    // item's own colour under emphasis.
    CGsDrawRect::paint(graphics, x, y, 0);
}

void CGsDrawRoundRect::Load(ByteReader& file) {
    CGsDrawRect::Load(file);
    m_corner = file.u8();
}

void CGsDrawRoundRect::paint(CGsGraphics& graphics, int x, int y, uint32_t emphasis) {
    graphics.DrawRoundRect(x + m_rect.x, y + m_rect.y, m_rect.w, m_rect.h, m_corner,
                           either(emphasis, m_color));
}

void CGsDrawFillRoundRect::Load(ByteReader& file) {
    Filled::Load(file);
    m_shaded = file.u8() != 0;
}

// Draws one state of the flash and tells whether it did. States before the pause glow, and those
// between the pause and kHighlighted show marked corners. In the pause, and outside the flash, it
// returns false and the caller paints the item itself.
bool CGsDrawFillRoundRect::AnimateDraw(CGsGraphics& graphics, int x, int y) {
    if (m_state < kFlashStart || m_state == kFlashPause || m_state >= kHighlighted) {
        return false;
    }
    const auto flash = m_state < kFlashPause ? GsUIDrawSelectExpend : GsUIDrawSelectReduce;
    flash(graphics, x + m_rect.x, y + m_rect.y, m_rect.w, m_rect.h, kFlashColor);
    return true;
}

void CGsDrawFillRoundRect::paint(CGsGraphics& graphics, int x, int y, uint32_t emphasis) {
    // A flash frame replaces the whole item: filling, outline and shade.
    if (AnimateDraw(graphics, x, y)) {
        return;
    }
    const int left = x + m_rect.x;
    const int top = y + m_rect.y;
    graphics.DrawFillRoundRect(left, top, m_rect.w, m_rect.h, m_corner, inside(emphasis));
    CGsDrawRoundRect::paint(graphics, x, y, 0);
    // The shade derives from m_fill, so it is left out when an emphasis is given.
    if (emphasis == 0 && m_shaded) {
        graphics.DrawOutLineShade(left, top, m_rect.w, m_rect.h, m_fill, true, true);
    }
}

void CGsDrawEllipse::paint(CGsGraphics& graphics, int x, int y, uint32_t emphasis) {
    graphics.DrawEllipse(x + m_rect.x, y + m_rect.y, m_rect.w, m_rect.h, either(emphasis, m_color),
                         0, 360);
}

void CGsDrawFillEllipse::paint(CGsGraphics& graphics, int x, int y, uint32_t emphasis) {
    graphics.DrawFillEllipse(x + m_rect.x, y + m_rect.y, m_rect.w + 1, m_rect.h + 1,
                             inside(emphasis), 0, 360);
    CGsDrawEllipse::paint(graphics, x, y, 0);
}

void CGsDrawPolygon::Load(ByteReader& file) {
    CGsDrawDataBase::Load(file);
    // The count is one byte, so there are at most 255 points, which is what the arrays in paintAs
    // hold.
    m_points.resize(file.u8());
    std::generate(m_points.begin(), m_points.end(), [&] { return readPoint(file); });
}

void CGsDrawPolygon::SetOffsetY(int dy) {
    for (TGXPOINT& point : m_points) {
        raise(point.y, dy);
    }
}

// Shared by the outlined and the filled polygon, which differ in the member function they pass as
// shape. The points are moved to the screen position in local arrays, so the item itself stays
// unchanged.
void CGsDrawPolygon::paintAs(Shape shape, CGsGraphics& graphics, int x, int y,
                             uint32_t color) const {
    std::array<int32_t, UINT8_MAX> xs{};
    std::array<int32_t, UINT8_MAX> ys{};
    const int count = static_cast<int>(m_points.size());
    for (int i = 0; i < count; ++i) {
        xs[i] = x + m_points[i].x;
        ys[i] = y + m_points[i].y;
    }
    // Two points make a line and three or more a polygon. With fewer, nothing is drawn.
    if (count == 2) {
        graphics.DrawLine(xs[0], ys[0], xs[1], ys[1], m_color);
    } else if (count > 2) {
        (graphics.*shape)(xs.data(), ys.data(), count, color);
    }
}

void CGsDrawPolygon::paint(CGsGraphics& graphics, int x, int y, uint32_t emphasis) {
    paintAs(&CGsGraphics::DrawPolygon, graphics, x, y, either(emphasis, m_color));
}

void CGsDrawFillPolygon::paint(CGsGraphics& graphics, int x, int y, uint32_t emphasis) {
    paintAs(&CGsGraphics::DrawFillPolygon, graphics, x, y, inside(emphasis));
}

void CGsDrawText::Load(ByteReader& file) {
    CGsDrawDataBase::Load(file);
    m_position = readPoint(file);
    // A length byte comes first, then that many bytes of text, 255 at most.
    m_text.resize(file.u8());
    file.read(m_text.data(), m_text.size());
}

void CGsDrawText::SetOffsetY(int dy) {
    raise(m_position.y, dy);
}

void CGsDrawText::paint(CGsGraphics& graphics, int x, int y, uint32_t emphasis) {
    CGxBFont* font = graphics.GetFont();
    if (font == nullptr) {
        return;
    }
    // The font is shared with other drawing, so its spacing is put back at the end. The new
    // spacing has to be set before measuring, because the measured width is the wrap width in
    // drawAt.
    const int spacing = font->GetHSpace();
    font->SetHSpace(2);
    const TGXRECT size = measureText(*font, m_text.c_str());
    const auto drawAt = [&](int dx, int dy, uint32_t color) {
        font->SetColor(color);
        font->DrawText(m_text.c_str(), CGxBFont::kWholeText, x + m_position.x + dx,
                       y + m_position.y + dy, size.w, true, true);
    };
    if (emphasis != 0) {
        // Four copies, one pixel to the left, above, to the right and below, form the rim. The
        // text itself has to be drawn last, on top of them.
        for (const int step : {-1, 1}) {
            drawAt(step, 0, emphasis);
            drawAt(0, step, emphasis);
        }
    }
    drawAt(0, 0, m_color);
    font->SetHSpace(spacing);
}

void CGsDrawUserDef::Load(ByteReader& file) {
    CGsDrawRect::Load(file);
    m_function = file.u8();
    m_parameter = file.u8();
    // Checked once here, so that paint can index m_aDrawFunc without a test.
    if (m_function >= m_aDrawFunc.size()) {
        file.fail();
    }
}

void CGsDrawUserDef::paint(CGsGraphics& /*graphics*/, int x, int y, uint32_t emphasis) {
    // An entry of the table may be empty, and then the item draws nothing.
    if (const Function function = m_aDrawFunc[m_function]) {
        function(x + m_rect.x, y + m_rect.y, m_rect.w, m_rect.h, m_color, emphasis, m_parameter);
    }
}
