// What a line-up list holds, and how it scrolls.
#include "hollin/menu/prematch/match_screens/line_up_list.h"

#include <algorithm>

#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_content.h"
#include "hollin/platform/mc/key_codes.h"

namespace {

// Serves any player type that has a name and `GetAbility`, which lets the created player and the
// season's squad share it. The line, goals and assists are left to the caller, as the two keep
// them differently.
template <class Player>
LineUpRow careerRowOf(const Player& player, bool raw) {
    LineUpRow row;
    row.name = player.name.str();
    for (size_t i = 0; i < row.abilities.size(); ++i) {
        row.abilities[i] =
            static_cast<int16_t>(player.GetAbility(kAbilitiesInTableOrder[i], true, raw));
    }
    return row;
}

}  // namespace

// Slot 0 is the keeper, so outfield slots count from 1 and the digits can be compared with `<=`.
// In a 4-4-2, slots 1 to 4 are defence, 5 to 8 midfield, and 9 and 10 attack.
PlayerLine lineOfSlot(const FormationDigits& formation, int slot) {
    if (slot == 0) {
        return LINE_KEEPER;
    }
    if (slot <= formation[DIGIT_DEFENDERS]) {
        return LINE_DEFENCE;
    }
    return slot <= formation[DIGIT_DEFENDERS] + formation[DIGIT_MIDFIELDERS] ? LINE_MIDFIELD
                                                                             : LINE_ATTACK;
}

LineUpRow tableRowOf(int id) {
    const auto value = [id](int column) {
        return static_cast<int16_t>(menuValue(RES_XLS_PLAYER, column, id));
    };
    LineUpRow row;
    row.name = menuText(RES_XLS_PLAYER, PLAYER_COLUMN_NAME, id);
    row.naturalLine = value(PLAYER_COLUMN_LINE);
    row.abilities = {value(PLAYER_COLUMN_KICKING), value(PLAYER_COLUMN_SPEED),
                     value(PLAYER_COLUMN_TECHNIQUE), value(PLAYER_COLUMN_STAMINA)};
    row.goals = value(PLAYER_COLUMN_GOALS);
    row.assists = value(PLAYER_COLUMN_ASSISTS);
    return row;
}

// Asks for adjusted abilities, not raw ones, and always lists him as an attacker.
LineUpRow createdPlayerRow() {
    const MyLeagueBlock& career = CScSaveMgr::instance().m_myLeague;
    LineUpRow row = careerRowOf(career.player, false);
    row.naturalLine = LINE_ATTACK;
    row.goals = static_cast<int16_t>(career.playerRecords.goals.of(career.player.year));
    row.assists = static_cast<int16_t>(career.playerRecords.assists.of(career.player.year));
    return row;
}

LineUpRow seasonRowOf(int id, bool raw) {
    if (isAceId(id)) {
        return tableRowOf(id);
    }
    const auto& squad = CScSaveMgr::instance().m_season.squad;
    const auto found = std::find_if(squad.begin(), squad.end(),
                                    [id](const Player_Info& entry) { return entry.id == id; });
    // An id that is not in the squad gets the first entry's details, so the end iterator is never
    // dereferenced.
    const Player_Info& player = found == squad.end() ? squad.front() : *found;
    LineUpRow row = careerRowOf(player, raw);
    row.naturalLine = static_cast<int16_t>(player.position);
    row.goals = static_cast<int16_t>(player.goals);
    row.assists = static_cast<int16_t>(player.assists);
    return row;
}

void openLineUp(LineUpView& view, CGsKeymap& cursor, int side,
                const std::function<LineUpRow(int id)>& rowOf) {
    const PreMatchArea& match = CScProtocol::instance().m_preMatch;
    // Clearing the view also drops the scroll position and any first pick left from an earlier
    // opening.
    view = {};
    view.count = squadSizeOf(match.lineUp[side]);
    for (int slot = 0; slot < view.count; ++slot) {
        // `rowOf` replaces the whole row, so the id and condition must be filled in after it or
        // they would be lost.
        LineUpRow& row = view.rows[slot] = rowOf(match.lineUp[side][slot]);
        row.id = match.lineUp[side][slot];
        row.condition = match.condition[side][slot];
    }
    cursor.MountKey(1, view.count, KEYPAD_DIRECTIONS, KEYMAP_WRAP_ROWS);
    CScCommonUI::instance().SetStatRect(0, 0, 0, 0);
}

void scrollLineUp(LineUpView& view, CGsKeymap& cursor, int key) {
    if (key != MC_KEY_UP && key != MC_KEY_DOWN) {
        return;
    }
    CScCommonUI::SetDirection(key);
    cursor.KeyPressed(key);
    // Moves the window no further than needed to keep the cursor visible. If five rows fit and the
    // cursor steps to slot 5, a top row of 0 becomes 1. When the cursor wraps from the end to slot
    // 0, the upper bound pulls the top row back to 0; the lower bound is then negative and has no
    // effect.
    view.topRow =
        std::clamp(view.topRow, cursor.item() - (LineUpView::kRowsOnScreen - 1), cursor.item());
    CScProtocol::instance().m_selectionAnimation = 0;
}
