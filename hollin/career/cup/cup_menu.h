#pragma once

#include "hollin/career/competition/race_manager.h"
#include "hollin/career/mode_menu.h"
#include "hollin/platform/runtime/geometry.h"

/// The cup mode: the user picks one of five cups and a team, and plays the cup through.
class CScMenuCup : public ModeMenu {
public:
    void InitProcess() override;
    void DrawProcess() override;

    /// Enters a group match of the running cup.
    static void ChkCupPoint(int group, int slotA, int slotB, int goalsA, int goalsB, bool played);
    /// A team's card, as on the team selection.
    static void MyCountryDraw(int team);
    static TGXRECT MyFlagPos(int position);

private:
    void handleInput() override;

    static void INIT_HANDLE_CUP_NEW();
    static void INIT_HANDLE_CUP_CONTINUE();
    void INIT_HANDLE_CUP_CUPSELECT();
    void EVENT_HANDLE_CUP_CUPSELECT();
    void DRAW_HANDLE_CUP_CUPSELECT();
    void INIT_HANDLE_CUP_PRE_RACE();
    void INIT_HANDLE_CUP_END_RACE();
    void chooseCup() const;

    CGsKeymap m_carousel;
    int m_slide = 0;  ///< The side from which the current cup is sliding in: -1, 1, or 0 at rest.
    CScRaceMgr m_race;
};
