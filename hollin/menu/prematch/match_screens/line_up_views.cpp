// The two line-up screens that only show: the opponent's, and the created player's team.
#include "hollin/gamesys/shared/menu_states.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/match/match_records.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/prematch/match_screens/line_up_list.h"
#include "hollin/platform/mc/key_codes.h"

namespace {

// Back leaves at once because nothing can be edited here, so there is nothing to confirm. Select
// falls through to `scrollLineUp`, which ignores it.
void browse(LineUpView& view, CGsKeymap& cursor, int key) {
    if (key == MC_KEY_BACK) {
        CScProtocol::instance().goBack();
    } else {
        scrollLineUp(view, cursor, key);
    }
}

}  // namespace

// Opponents are listed straight from the player table in every mode, season included.
void CScCommonUI::INIT_HANDLER_OPPENTRY_INFO() {
    openMatchScreen(MenuState::OPPENTRY_INFO, false);
    openLineUp(CScProtocol::instance().m_opponentLineUp, m_mainGrid, kOpponentTeam, tableRowOf);
}

void CScCommonUI::EVENT_HANDLER_OPPENTRY_INFO() {
    browse(CScProtocol::instance().m_opponentLineUp, m_mainGrid, takeKey());
}

void CScCommonUI::Native_Draw_OppEntryChange(int row) {
    drawLineUp(CScProtocol::instance().m_opponentLineUp, kOpponentTeam, row);
}

// The created player's details come from the career save, so his id is caught before `tableRowOf`
// would take it for a table row. This list has a view of its own, which leaves the one being
// edited on the line-up screen alone.
void CScCommonUI::INIT_HANDLE_MYTEAM_INFO() {
    openMatchScreen(MenuState::MYTEAM_INFO, false);
    openLineUp(CScProtocol::instance().m_myTeamLineUp, m_mainGrid, kUserTeam,
               [](int id) { return id == kCreatedPlayerId ? createdPlayerRow() : tableRowOf(id); });
}

void CScCommonUI::EVENT_HANDLE_MYTEAM_INFO() {
    browse(CScProtocol::instance().m_myTeamLineUp, m_mainGrid, takeKey());
}

void CScCommonUI::DRAW_HANDLE_MYTEAM_INFO(int row) {
    drawLineUp(CScProtocol::instance().m_myTeamLineUp, kUserTeam, row);
}
