/*
 * Picks the pair of kits whose shirts clash least and leaves it in m_preMatch.kitChoice. Each
 * combination of home and away is a bit mask, and the clash table is read with the two shirt
 * colours it leads to.
 */
#include "hollin/gamesys/data/team_tables.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_content.h"

namespace {

/// In the table of clashes: two shirts that cannot be told apart.
constexpr int kSameColour = 99;

int shirtColour(int team, bool away) {
    return menuValue(RES_XLS_TEAM,
                     (away ? TEAM_COLUMN_AWAY_KIT : TEAM_COLUMN_HOME_KIT) + KIT_SHIRT_COLOUR, team);
}

}  // namespace

void CScCommonUI::UniSelecter(int userTeam, int opponent) {
    int best = PreMatchArea::kNotChosen;
    int leastClash = kSameColour;
    for (int choice = 0; choice <= (KIT_CHOICE_USER_AWAY | KIT_CHOICE_OPPONENT_AWAY); ++choice) {
        const int clash = menuValue(
            RES_XLS_UNI_SELECT, shirtColour(userTeam, (choice & KIT_CHOICE_USER_AWAY) != 0),
            shirtColour(opponent, (choice & KIT_CHOICE_OPPONENT_AWAY) != 0));
        // A tie keeps the earlier choice, and 0, both teams at home, comes first. If no pair
        // clashes less than 99, the choice stays kNotChosen.
        if (clash < leastClash) {
            best = choice;
            leastClash = clash;
        }
    }
    CScProtocol::instance().m_preMatch.kitChoice = static_cast<int8_t>(best);
}
