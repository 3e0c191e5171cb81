#pragma once

#include <bitset>

#include "hollin/gamesys/array.h"
#include "hollin/gamesys/input/keymap.h"
#include "hollin/gamesys/singleton.h"
#include "hollin/platform/mc/key_codes.h"
#include "hollin/platform/runtime/events.h"
#include "hollin/platform/runtime/geometry.h"

enum eActionPointer : int {
    SWIPE_NONE = 0,
    SWIPE_LEFT = 1,
    SWIPE_RIGHT = 2,
    SWIPE_UP = 4,
    SWIPE_DOWN = 8,
};

struct tagKEYRECT {
    TGXRECT rect;
    int key = MC_KEY_NONE;
};

struct tagACTIONPOINTER {
    int directions = SWIPE_NONE;  ///< Of `eActionPointer` bits.
    int key = MC_KEY_NONE;
};

/// Turns touches into the keys that the menus understand. Each frame a screen clears the manager
/// and registers what it draws: item rectangles, which stand for the items of its keymap, and key
/// rectangles, which stand for a key each.
class CBBGTouchMgr : public CGsSingleton<CBBGTouchMgr> {
public:
    static constexpr int kNoIndex = -1;
    static constexpr int kExceptionCount = 10;

    /// The size of the screen below its reserved rows.
    void Initialize(int width, int height);

    /// Forgets the press, the keymaps, the item offset, the default key and the exceptions.
    void ClearTouch();
    /// `ClearTouch`, and the item rectangles.
    void ClearTouchRect();
    /// `ClearTouch`, and the key rectangles and swipe rules.
    void ClearTouchKeyRect();
    void ClearAllTouchRect();

    /// Items are numbered in the order of adding. A rectangle that is there is not added again.
    void AddTouchRect(int x, int y, int w, int h);
    void AddTouchRect(TGXRECT rect) { AddTouchRect(rect.x, rect.y, rect.w, rect.h); }
    void AddKeyTouchRect(int key, int x, int y, int w, int h);
    void AddKeyTouchRect(int key, TGXRECT rect) {
        AddKeyTouchRect(key, rect.x, rect.y, rect.w, rect.h);
    }
    /// Makes all of the screen but a strip along its bottom select.
    void SetAllScreenTouch();
    /// Makes one of the first ten items ignore touches.
    void SetExceptionRect(int item);
    /// Makes a swipe in any of the `eActionPointer` directions give the key.
    void EnableMovePointer(int directions, int key);

    /// A gesture: each `RunTouchScreen` follows `beginPress` or `endPress`.
    void beginPress(const GxPointerPos& pointer);
    void noteMove() { m_moved = true; }
    void endPress() { m_pressed = false; }
    /// Decides the key; true when a swipe did.
    bool RunTouchScreen(const GxPointerPos* pointer, bool press);
    int GetTouchKey() const { return m_key; }
    /// The press found an item or a key, and the manager has not been cleared since.
    bool hasHit() const { return m_pressedItem != kNoIndex || m_key != MC_KEY_NONE; }
    bool isPressed() const { return m_pressed; }
    /// Where the last press was.
    const GxPointerPos& start() const { return m_start; }

    /// The item, or the key rectangle, touched since the last call, or `kNoIndex`. They outlast the
    /// clearing, since a screen draws before it handles its input.
    int takeTouchedItem();
    int takeTouchedKeyRect();
    void forgetTouched();

    bool IsSameRect(TGXRECT rect, bool keyRects) const;
    /// The border does not count.
    static bool IsPointerOnBox(const GxPointerPos* pointer, TGXRECT rect);
    /// True when the pointer has gone at least as far vertically as horizontally.
    bool CheckSlope(const GxPointerPos* pointer) const;
    eActionPointer JudgeActionPointer(const GxPointerPos* pointer);
    void ExSetPos(int index);
    void CallTouchParticle(int x, int y) const;
    void DrawTouchRect() const {}

    /// What the items stand for; not owned. A screen sets these four after each clearing.
    CGsKeymap* m_keymap = nullptr;
    CGsKeymapScroll* m_scrollKeymap = nullptr;
    int m_itemOffset = 0;            ///< The keymap's item that the first rectangle stands for.
    int m_defaultKey = MC_KEY_NONE;  ///< For a press that hits nothing.

    bool m_touchParticle = true;

private:
    bool pressKeyRect(const GxPointerPos* pointer);
    bool pressItem(const GxPointerPos* pointer);
    void chooseItem(int index);
    eActionPointer swipeTo(const GxPointerPos* pointer) const;

    CGsArray<TGXRECT> m_itemRects;
    CGsArray<tagKEYRECT> m_keyRects;
    CGsArray<tagACTIONPOINTER> m_swipeRules;
    std::bitset<kExceptionCount> m_exceptions;
    int m_width = 0;
    int m_height = 0;  ///< With the reserved rows.

    GxPointerPos m_start;
    bool m_pressed = false;
    bool m_moved = false;
    int m_key = MC_KEY_NONE;
    int m_pressedItem = kNoIndex;
    int m_touchedItem = kNoIndex;
    int m_touchedKeyRect = kNoIndex;
};
