/*
 * Keeps the rectangles and swipe rules that a screen registers, and turns a touch into a key code
 * or a cursor move on a keymap. `beginPress` stores where a gesture starts, `noteMove` marks that
 * it moved, and `RunTouchScreen` then tries a swipe, the key rectangles, the items and the default
 * key, in that order. The outcome is left in `m_key`, in the keymap and in the two touched
 * indexes. Registered rectangles are shifted down by the reserved rows, so that they share the
 * pointer's coordinates.
 */
#include "hollin/gamesys/input/touch_manager.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "hollin/gamesys/particles/particle_manager.h"
#include "hollin/gamesys/sound/sound.h"
#include "hollin/platform/runtime/screen_buffer.h"

namespace {

/// A swipe goes further than this many pixels.
constexpr int kSwipeDistance = 20;
/// The rows at the bottom that `SetAllScreenTouch` leaves out.
constexpr int kBottomStrip = 20;
/// What an item gives when no keymap is mounted.
constexpr int kBareItemKey = MC_KEY_SOFT3;
constexpr int kTouchParticleFrame = 18;

int reservedRows() {
    return GcxGetMainScreenBuffer()->topRows;
}

}  // namespace

void CBBGTouchMgr::Initialize(int width, int height) {
    m_width = width;
    // `RunTouchScreen` compares this with a y that counts the reserved rows: for 240 rows and 16
    // reserved ones, 255 is the last y it handles.
    m_height = height + reservedRows();
    ClearTouch();
}

// Leaves `m_start`, `m_pressed` and the two touched indexes alone. `m_moved` does fall, so a swipe
// needs another `noteMove` after a clearing.
void CBBGTouchMgr::ClearTouch() {
    m_pressedItem = kNoIndex;
    m_moved = false;
    m_exceptions.reset();
    m_key = MC_KEY_NONE;
    m_defaultKey = MC_KEY_NONE;
    m_keymap = nullptr;
    m_scrollKeymap = nullptr;
    m_itemOffset = 0;
}

void CBBGTouchMgr::ClearTouchRect() {
    ClearTouch();
    m_itemRects.Clear();
}

void CBBGTouchMgr::ClearTouchKeyRect() {
    ClearTouch();
    m_keyRects.Clear();
    m_swipeRules.Clear();
}

void CBBGTouchMgr::ClearAllTouchRect() {
    ClearTouchRect();
    ClearTouchKeyRect();
}

void CBBGTouchMgr::AddTouchRect(int x, int y, int w, int h) {
    const TGXRECT rect = makeRect(x, y + reservedRows(), w, h);
    if (!IsSameRect(rect, false)) {
        m_itemRects.Add(rect);
        m_pressedItem = kNoIndex;
    }
}

void CBBGTouchMgr::AddKeyTouchRect(int key, int x, int y, int w, int h) {
    const TGXRECT rect = makeRect(x, y + reservedRows(), w, h);
    // Only the rectangle is compared, not the key: the key registered first for a rectangle stays.
    if (!IsSameRect(rect, true)) {
        m_keyRects.Add({rect, key});
        m_pressedItem = kNoIndex;
        m_key = MC_KEY_NONE;
    }
}

void CBBGTouchMgr::SetAllScreenTouch() {
    AddKeyTouchRect(MC_KEY_SELECT, 0, 0, m_width, m_height - kBottomStrip);
}

void CBBGTouchMgr::SetExceptionRect(int item) {
    // The bitset's `[]` does not check its index, so the range is checked here.
    if (item >= 0 && item < kExceptionCount) {
        m_exceptions[item] = true;
    }
}

void CBBGTouchMgr::EnableMovePointer(int directions, int key) {
    const auto same = [&](const tagACTIONPOINTER& rule) {
        return rule.directions == directions && rule.key == key;
    };
    // Rules with the same directions but different keys may stand side by side;
    // `JudgeActionPointer` takes the one added first.
    if (std::none_of(m_swipeRules.begin(), m_swipeRules.end(), same)) {
        m_swipeRules.Add({directions, key});
    }
}

void CBBGTouchMgr::beginPress(const GxPointerPos& pointer) {
    m_start = pointer;
    m_pressed = true;
    m_moved = false;
    m_key = MC_KEY_NONE;
    m_pressedItem = kNoIndex;
    // Clearing the manager keeps the touched indexes, so a new press has to drop those of the
    // press before.
    forgetTouched();
}

bool CBBGTouchMgr::RunTouchScreen(const GxPointerPos* pointer, bool press) {
    if (pointer->y >= m_height) {
        return false;
    }
    // Swipes come before the rectangles, so a drag that ends on an item gives the swipe's key,
    // which `JudgeActionPointer` has already stored. A gesture that started in row or column 0 is
    // not judged.
    if (m_moved && m_start.x > 0 && m_start.y > 0 && JudgeActionPointer(pointer) != SWIPE_NONE) {
        return true;
    }
    // The short circuit sets the priority: where a key rectangle covers an item, the item is not
    // tried.
    if (press && !pressKeyRect(pointer) && !pressItem(pointer) && m_defaultKey != MC_KEY_NONE) {
        m_key = m_defaultKey;
    }
    return false;
}

bool CBBGTouchMgr::pressKeyRect(const GxPointerPos* pointer) {
    for (int i = 0; i < m_keyRects.GetCount(); ++i) {
        if (IsPointerOnBox(pointer, m_keyRects[i].rect)) {
            // The hit becomes the start of the gesture, so a later swipe is measured from here.
            m_start.x = pointer->x;
            m_start.y = pointer->y;
            m_touchedKeyRect = i;
            m_key = m_keyRects[i].key;
            CGsSound::instance().Play(SOUND_CLICK);
            return true;
        }
    }
    return false;
}

bool CBBGTouchMgr::pressItem(const GxPointerPos* pointer) {
    for (int i = 0; i < m_itemRects.GetCount(); ++i) {
        // An excepted item keeps its number, and a later rectangle under the same point can still
        // be hit.
        const bool excepted = i < kExceptionCount && m_exceptions[i];
        if (!excepted && IsPointerOnBox(pointer, m_itemRects[i])) {
            m_pressedItem = i;
            m_touchedItem = i;
            CGsSound::instance().Play(SOUND_CLICK);
            // The touched indexes count rectangles, but the keymap counts items: with an offset of
            // 5, the third rectangle (`i` = 2) chooses item 7.
            chooseItem(i + m_itemOffset);
            return true;
        }
    }
    return false;
}

// With a keymap, the first touch on an item only moves the cursor there and gives no key; touching
// the current item selects it. With only a scrolling keymap, an item that is not in view gives no
// key either, and the screen learns of it from `takeTouchedItem`.
void CBBGTouchMgr::chooseItem(int index) {
    if (m_keymap && index != m_keymap->item()) {
        ExSetPos(index);
        m_keymap->m_moved = true;
    } else if (m_keymap || (m_scrollKeymap && index == m_scrollKeymap->itemInView())) {
        m_key = MC_KEY_SELECT;
    } else if (!m_scrollKeymap) {
        m_key = kBareItemKey;
    }
}

int CBBGTouchMgr::takeTouchedItem() {
    return std::exchange(m_touchedItem, kNoIndex);
}

int CBBGTouchMgr::takeTouchedKeyRect() {
    return std::exchange(m_touchedKeyRect, kNoIndex);
}

void CBBGTouchMgr::forgetTouched() {
    m_touchedItem = kNoIndex;
    m_touchedKeyRect = kNoIndex;
}

bool CBBGTouchMgr::IsSameRect(TGXRECT rect, bool keyRects) const {
    if (keyRects) {
        return std::any_of(m_keyRects.begin(), m_keyRects.end(),
                           [rect](const tagKEYRECT& other) { return other.rect == rect; });
    }
    return std::find(m_itemRects.begin(), m_itemRects.end(), rect) != m_itemRects.end();
}

bool CBBGTouchMgr::IsPointerOnBox(const GxPointerPos* pointer, TGXRECT rect) {
    return pointer->x > rect.x && pointer->x < rect.x + rect.w && pointer->y > rect.y &&
           pointer->y < rect.y + rect.h;
}

bool CBBGTouchMgr::CheckSlope(const GxPointerPos* pointer) const {
    // The differences are taken in 64 bits, where they cannot overflow. Equal distances count as
    // vertical.
    return std::abs(int64_t{pointer->y} - m_start.y) >= std::abs(int64_t{pointer->x} - m_start.x);
}

// Only the longer axis counts. From (100, 100) to (130, 110) the travel is 30 along x, so the
// answer is `SWIPE_RIGHT`; a travel of exactly 20 is still no swipe.
eActionPointer CBBGTouchMgr::swipeTo(const GxPointerPos* pointer) const {
    const bool vertical = CheckSlope(pointer);
    const int64_t travel =
        vertical ? int64_t{pointer->y} - m_start.y : int64_t{pointer->x} - m_start.x;
    if (travel > kSwipeDistance) {
        return vertical ? SWIPE_DOWN : SWIPE_RIGHT;
    }
    if (travel < -kSwipeDistance) {
        return vertical ? SWIPE_UP : SWIPE_LEFT;
    }
    return SWIPE_NONE;
}

eActionPointer CBBGTouchMgr::JudgeActionPointer(const GxPointerPos* pointer) {
    const eActionPointer swipe = swipeTo(pointer);
    for (const tagACTIONPOINTER& rule : m_swipeRules) {
        // A rule's directions are a mask: 3 answers to both left and right. `SWIPE_NONE` is 0 and
        // so matches no rule.
        if ((rule.directions & swipe) != 0) {
            m_key = rule.key;
            return swipe;
        }
    }
    return SWIPE_NONE;
}

void CBBGTouchMgr::ExSetPos(int index) {
    if (m_keymap) {
        m_keymap->moveToItem(index);
    }
}

void CBBGTouchMgr::CallTouchParticle(int x, int y) const {
    if (m_touchParticle) {
        // Takes back the shift that touch coordinates carry.
        CGsParticleMgr::instance().CreateEmitter(x, y - reservedRows(), kTouchParticleFrame,
                                                 kRecordMaxParticles, false, "099.ptc", false,
                                                 false);
    }
}
