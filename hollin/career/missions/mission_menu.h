#pragma once

#include "hollin/career/mode_menu.h"
#include "hollin/gamesys/input/keymap.h"
#include "hollin/platform/runtime/geometry.h"

/// The dramatic missions: twenty match situations, which open one after another.
class CScMenuDramatic : public ModeMenu {
public:
    void InitProcess() override;
    void DrawProcess() override;

    /// Starts the mission's match.
    static void SetMission(int mission);
    /// Moves a rectangle of the list by as much as the list has scrolled.
    TGXRECT MyBound(TGXRECT rect) const;

private:
    void handleInput() override;

    static void INIT_HANDLE_DRA_START();
    void INIT_HANDLE_DRA_SELECT();
    void EVENT_HANDLE_DRA_SELECT();
    void DRAW_HANDLE_DRA_SELECT();
    void keyList();
    void followCursor();
    void drawList();

    CGsKeymap m_missions;
    int m_firstRow = 0;
    int m_scrollOffset = 0;  ///< Pixels, 0 or less, as is the target.
    int m_scrollTarget = 0;
    int m_scrollSpeed = 0;
};
