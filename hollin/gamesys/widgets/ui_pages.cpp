/*
 * Turns the bytes of a layout into pages of drawable items, then draws a page, places text in an
 * item's rectangle, or tells which item lies under a point. Page numbers go through `numberOf`,
 * which puts the current page in place of `kCurrentPage`, and `find` then checks them against the
 * loaded pages. `Load` has to succeed before there is anything to look up. Frames and bitmaps come
 * from `m_package`, which the caller sets and keeps alive.
 */
#include "hollin/gamesys/widgets/ui_pages.h"

#include "hollin/gamesys/widgets/decorations.h"
#include "hollin/gfx/font/bitmap_font.h"

namespace {

constexpr int kUnreadHead = 4;
constexpr uint32_t kSelectionColor = 0xFCE0;

// `room` is what the text leaves free in its box. A box of 50 and a text of 20 leave 30: 15 when
// centred, 30 at the end, 0 with neither flag. The centre flag wins if both are set.
int alignedOffset(int room, int align, EnumGsAlign centre, EnumGsAlign end) {
    if ((align & centre) != 0) {
        return room / 2;
    }
    return (align & end) != 0 ? room : 0;
}

}  // namespace

bool CGsUIObj::Load(const uint8_t* data, size_t size, int offsetY) {
    ByteReader file(data, size);
    file.skip(kUnreadHead);
    m_pages.clear();
    // Testing `file.ok()` on each round stops a large count in a short file from adding pages long
    // after the data has run out.
    for (int pages = file.u16(); pages > 0 && file.ok(); --pages) {
        Page& page = m_pages.emplace_back();
        for (int items = file.u16(); items > 0 && file.ok(); --items) {
            // A record that gives no object is left out, so item indices count the loaded items
            // and not the records.
            if (auto loaded = CGsDrawDataBase::read(file)) {
                loaded->SetOffsetY(offsetY);
                page.items.push_back(std::move(loaded));
            }
        }
    }
    if (!file.ok()) {
        m_pages.clear();
    }
    return file.ok();
}

const CGsUIObj::Page* CGsUIObj::find(int page) const {
    // A negative number other than `kCurrentPage` becomes a huge `size_t`, so the one comparison
    // below refuses it too.
    const size_t number = numberOf(page);
    return number < m_pages.size() ? &m_pages[number] : nullptr;
}

CGsDrawDataBase* CGsUIObj::item(int page, int index) const {
    const Page* found = find(page);
    // The cast refuses negative indices as well, so `kNoItem` from `CheckInRect` can be passed on
    // and gives null.
    const bool exists = found != nullptr && static_cast<size_t>(index) < found->items.size();
    return exists ? found->items[index].get() : nullptr;
}

void CGsUIObj::setCurrentPage(int page) {
    if (find(page) != nullptr) {
        // Stored resolved: a raw `kCurrentPage` kept here would make later lookups of the current
        // page fail.
        m_currentPage = numberOf(page);
    }
}

void CGsUIObj::setVisible(int page, bool visible) {
    if (find(page) != nullptr) {
        m_pages[numberOf(page)].visible = visible;
    }
}

// With `frameFirst` the items cover the frame, otherwise the frame covers the items. Only
// `DrawUIObj` looks at `visible`, so a hidden page drawn through here still shows its frame, while
// `DrawAll` skips it whole.
void CGsUIObj::Draw(int x, int y, int page, bool withFrame, bool frameFirst) {
    if (find(page) == nullptr) {
        return;
    }
    if (withFrame && frameFirst) {
        DrawUIPZF(x, y, page);
    }
    DrawUIObj(x, y, page);
    if (withFrame && !frameFirst) {
        DrawUIPZF(x, y, page);
    }
}

void CGsUIObj::DrawAll(int x, int y, bool withFrame, bool frameFirst) {
    for (int page = 0; find(page) != nullptr; ++page) {
        if (m_pages[page].visible) {
            Draw(x, y, page, withFrame, frameFirst);
        }
    }
}

void CGsUIObj::DrawUIObj(int x, int y, int page) {
    const Page* found = find(page);
    if (found == nullptr || !found->visible) {
        return;
    }
    for (const auto& shown : found->items) {
        // A reference, because drawing advances the state. Zero stays zero when doubled, so an
        // unselected item remains so; a non-zero state below `kHighlighted` doubles with each draw
        // until it is no longer below it.
        uint8_t& state = shown->m_state;
        const bool selected = state != 0 && state <= CGsDrawDataBase::kHighlighted;
        shown->Draw(CGsGraphics::instance(), x, y, selected ? kSelectionColor : 0);
        if (state < CGsDrawDataBase::kHighlighted) {
            state *= 2;
        }
    }
}

void CGsUIObj::DrawUIPZF(int x, int y, int page) const {
    if (CGxPZxFrame* frame = GetPZxFrame(page)) {
        // The frame is moved up by the top rows here, whereas `DrawUIObj` hands `y` to the items
        // unchanged.
        frame->Draw(x, y - CGsGraphics::instance().GetTopRows());
    }
}

void CGsUIObj::DrawTextInRect(TGXRECT* out, int page, int index, const char* text, uint32_t color,
                              EnumGsAlign align, int x, int y) const {
    CGxBFont* font = CGsGraphics::instance().GetFont();
    TGXRECT box;
    TGXRECT drawn;
    if (font != nullptr && GetUIObjRect(page, index, &box)) {
        const TGXRECT size = measureText(*font, text);
        // With x 10, a box at 20 of width 50 and a centred text of width 20, the text starts at 10
        // + 20 + 1 + 15 = 46.
        drawn = makeRect(
            x + box.x + 1 + alignedOffset(box.w - size.w, align, GS_ALIGN_CENTER, GS_ALIGN_RIGHT),
            y + box.y + 1 + alignedOffset(box.h - size.h, align, GS_ALIGN_MIDDLE, GS_ALIGN_BOTTOM),
            size.w, size.h);
        font->SetColor(color);
        font->DrawText(text, CGxBFont::kWholeText, drawn.x, drawn.y, CGxBFont::kNoWrap, true, true);
    }
    if (out != nullptr) {
        *out = drawn;
    }
}

int CGsUIObj::CheckInRect(TGXPOINT point, int page) const {
    const Page* found = find(page);
    // Runs from the last item to the first, since later items are drawn over earlier ones. The
    // test comes before the decrement, so three items give 2, 1, 0. Visibility plays no part.
    for (int index = found != nullptr ? static_cast<int>(found->items.size()) : 0; index-- > 0;) {
        if (found->items[index]->IsInRect(point)) {
            return index;
        }
    }
    return kNoItem;
}

bool CGsUIObj::GetUIObjRect(int page, int index, TGXRECT* out) const {
    const CGsDrawDataBase* found = item(page, index);
    if (found == nullptr || found->rect() == nullptr) {
        return false;
    }
    *out = *found->rect();
    return true;
}

CGxPZxFrame* CGsUIObj::GetPZxFrame(int number) const {
    return m_package != nullptr ? m_package->GetFrame(numberOf(number)) : nullptr;
}

// Unlike a frame number, `number` is not tied to a page, so `kCurrentPage` has no special meaning
// here.
CGxPZxBitmap* CGsUIObj::GetPZxBitmap(int number) const {
    return m_package != nullptr ? m_package->GetImage(number) : nullptr;
}
