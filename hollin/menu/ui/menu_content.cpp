/*
 * Looks up sprites, layout boxes and table cells in the resource manager and gives callers a plain
 * substitute when a lookup fails: a null that the drawing methods skip, a zero rectangle, an empty
 * text or 0. A layout gets its frame through its sprite package and reads its boxes from that
 * frame. Positions stay relative to the menu centre until the moment of drawing or of registering
 * a touch. Failed lookups are reported to one observer shared by the whole file, and to nobody
 * while none is set.
 */
#include "hollin/menu/ui/menu_content.h"

#include "hollin/gamesys/data/resource_registry.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/menu/ui/menu_geometry.h"

namespace {

std::function<void(const std::string&)> g_observer;

// Pieces can be joined: "column" with 3 and ", row" with 7 give "column 3, row 7".
std::string numbered(const char* kind, int number) {
    return std::string(kind) + ' ' + std::to_string(number);
}

// Nothing remembers what was already told, so something missing that is drawn every frame is
// reported every frame.
void noteMissingIn(const char* file, const std::string& item) {
    if (g_observer) {
        g_observer(item + " of " + file);
    }
}

/// Null when there is no such cell.
const TZXLLoader* tableWithCell(eResHandle handle, int column, int row) {
    // Columns and rows count from 0, so an index equal to the table's size is already outside. A
    // table that is not loaded is reported like a missing cell.
    const TZXLLoader* table = CScResMgr::instance().GetXLL(handle);
    if (table && column >= 0 && column < table->GetX() && row >= 0 && row < table->GetY()) {
        return table;
    }
    noteMissingIn(ResFileName[handle], numbered("column", column) + numbered(", row", row));
    return nullptr;
}

}  // namespace

// The package may be null here; each lookup tests it, so the object can still be used.
MenuSprites::MenuSprites(eResHandle handle)
    : m_package(CScResMgr::instance().GetPzx(handle)), m_name(ResFileName[handle]) {}

void MenuSprites::noteMissing(const std::string& item) const {
    // The addition tells a package that is absent from one that merely lacks the item.
    noteMissingIn(m_name, m_package ? item : item + " (not loaded)");
}

CGxPZxFrame* MenuSprites::frame(int number) const {
    CGxPZxFrame* frame = m_package ? m_package->GetFrame(number) : nullptr;
    // A package fills the gaps in its numbering with empty frames.
    if (!frame || (frame->partCount() == 0 && frame->GetTotalBoundingBoxCount() == 0)) {
        noteMissing(numbered("frame", number));
        return nullptr;
    }
    return frame;
}

CGxPZxBitmap* MenuSprites::image(int number) const {
    CGxPZxBitmap* image = m_package ? m_package->GetImage(number) : nullptr;
    if (!image) {
        noteMissing(numbered("image", number));
    }
    return image;
}

CGxPZxAni* MenuSprites::animation(int number) const {
    CGxPZxAni* animation = m_package ? m_package->GetAni(number) : nullptr;
    // An animation without frames counts as missing, so a caller that gets one can rely on at
    // least one frame.
    if (!animation || animation->frameCount() == 0) {
        noteMissing(numbered("animation", number));
        return nullptr;
    }
    return animation;
}

TGXRECT MenuSprites::frameRect(int number) const {
    const CGxPZxFrame* found = frame(number);
    return found ? found->rect() : TGXRECT{};
}

TGXRECT MenuSprites::imageRect(int number) const {
    const CGxPZxBitmap* found = image(number);
    return found ? makeRect(0, 0, found->GetWidth(), found->GetHeight()) : TGXRECT{};
}

void MenuSprites::draw(int frame, enumDrawOP op, int param) const {
    drawAt(frame, 0, 0, op, param);
}

// The drawing calls end in drawOnScreen, which looks the frame up once and draws nothing when it
// is null.
void MenuSprites::drawAt(int frame, int x, int y, enumDrawOP op, int param) const {
    const TGXPOINT centre = menuCentre();
    drawOnScreen(frame, centre.x + x, centre.y + y, op, param);
}

void MenuSprites::drawOnScreen(int number, int x, int y, enumDrawOP op, int param) const {
    if (CGxPZxFrame* found = frame(number)) {
        found->Draw(x, y, op, param);
    }
}

void MenuSprites::drawImage(int number, int x, int y) const {
    const TGXPOINT centre = menuCentre();
    if (CGxPZxBitmap* found = image(number)) {
        found->Draw(centre.x + x, centre.y + y);
    }
}

TGXRECT MenuLayout::boxOf(int list, int number) const {
    const CGxPZxFrame* frame = m_sprites.frame(m_frame);
    const TGXRECT box = frame ? frame->GetBoundingBox(list, number) : TGXRECT{};
    // A zero rectangle is taken as the sign of a missing box. It is reported only when the frame
    // exists, since a missing frame has already been reported by the lookup above.
    if (frame && box == TGXRECT{}) {
        m_sprites.noteMissing(numbered(list == BOX_LIST_ATTACK ? "box" : "touch box", number) +
                              numbered(" of frame", m_frame));
    }
    return box;
}

TGXRECT MenuLayout::box(int number) const {
    return boxOf(BOX_LIST_ATTACK, number);
}

// Touch boxes are a list of their own, so touch box 0 and layout box 0 of one frame are different
// rectangles.
TGXRECT MenuLayout::touch(int number) const {
    return boxOf(BOX_LIST_DAMAGE, number);
}

// Call in item order. A missing box is still passed on, as an empty rectangle at the menu centre.
void MenuLayout::addItemTouch(int number) const {
    CBBGTouchMgr::instance().AddTouchRect(toScreen(touch(number)));
}

void MenuLayout::addKeyTouch(int key, int number) const {
    CBBGTouchMgr::instance().AddKeyTouchRect(key, toScreen(touch(number)));
}

const char* menuString(eResHandle strings, int index) {
    const TZXLString* table = CScResMgr::instance().GetXLS(strings);
    const char* text = table ? table->GetStr(index) : nullptr;
    if (!text) {
        noteMissingIn(ResFileName[strings], numbered("string", index));
    }
    return text ? text : "";
}

// A cell that exists but holds no text also gives an empty text, without a report.
const char* menuText(eResHandle handle, int column, int row) {
    const TZXLLoader* table = tableWithCell(handle, column, row);
    const char* text = table ? table->GetChar(column, row) : nullptr;
    return text ? text : "";
}

// A stored 0 and a missing cell look the same to the caller; only the observer learns the
// difference.
int menuValue(eResHandle handle, int column, int row) {
    const TZXLLoader* table = tableWithCell(handle, column, row);
    return table ? table->GetVal(column, row) : 0;
}

// Replaces the observer set before, as there is room for one.
void observeMissingContent(std::function<void(const std::string&)> observer) {
    g_observer = std::move(observer);
}
