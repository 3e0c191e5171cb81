// The eleven that a career or a cup proposes: in each line, the strongest and freshest.
#include <algorithm>
#include <functional>
#include <utility>

#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/data/team_tables.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/match/match_records.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/prematch/match_screens/line_up_list.h"
#include "hollin/menu/ui/menu_content.h"

namespace {

// Holds a score and a line for each slot of the user's squad. Every slot has to be assessed before
// pickEleven, which then reorders the line-up and the conditions in m_preMatch directly.
struct Candidates {
    void assess(int slot, int64_t abilitySum, int naturalLine) {
        const PreMatchArea& match = CScProtocol::instance().m_preMatch;
        // Freshness can outweigh strength: condition 80 with a sum of 200 gives 16000, ahead of
        // condition 70 with a sum of 220, which gives 15400.
        scores[slot] = match.condition.user[slot] * abilitySum;
        // A slot on the pitch has the line that the formation gives it, while a substitute counts
        // for his own. So a player competes for the line he stands in, even if it is not his
        // natural one.
        lines[slot] = slot < kPlayersOnPitch ? lineOfSlot(match.formation.user, slot) : naturalLine;
    }

    /// Orders the players of each line among the first `count` slots.
    template <class Before>
    void sortLines(int count, Before before) {
        PreMatchArea& match = CScProtocol::instance().m_preMatch;
        for (int i = 0; i < count; ++i) {
            for (int j = i + 1; j < count; ++j) {
                // Only slots of the same line are swapped, so the formation keeps its shape.
                // Score, player and condition have to move together, or later comparisons would
                // judge the wrong man.
                if (lines[j] == lines[i] && before(scores[j], scores[i])) {
                    std::swap(scores[i], scores[j]);
                    std::swap(match.lineUp.user[i], match.lineUp.user[j]);
                    std::swap(match.condition.user[i], match.condition.user[j]);
                }
            }
        }
    }

    /// The strongest of each line play, and the weakest of those stands first.
    void pickEleven() {
        // Slots on the pitch come before the bench, so sorting downwards moves the best of a line
        // into them. With two pitch slots and scores 50, 90 and 70, this gives 90, 70 and 50 on
        // the bench; the second sort turns the first two into 70, 90.
        sortLines(kTeamSquadEntries, std::greater());
        sortLines(kPlayersOnPitch, std::less());
    }

    std::array<int64_t, kTeamSquadEntries> scores{};
    std::array<int, kTeamSquadEntries> lines{};  ///< These stay with the slots.
};

}  // namespace

void CScCommonUI::MAKE_ENTRY_MyLeague() {
    Candidates candidates;
    for (int slot = 0; slot < kTeamSquadEntries; ++slot) {
        const int id = CScProtocol::instance().m_preMatch.lineUp.user[slot];
        int64_t sum = 0;
        // Relies on the ability columns lying side by side in the table, from kicking to stamina.
        for (int column = PLAYER_COLUMN_KICKING; column <= PLAYER_COLUMN_STAMINA; ++column) {
            sum += menuValue(RES_XLS_PLAYER, column, id);
        }
        candidates.assess(slot, sum, menuValue(RES_XLS_PLAYER, PLAYER_COLUMN_LINE, id));
    }
    candidates.pickEleven();
}

void CScCommonUI::MAKE_ENTRY_Season() {
    Candidates candidates;
    for (int slot = 0; slot < kTeamSquadEntries; ++slot) {
        // Takes squad[slot] for the player in the same slot of the line-up, so the line-up must
        // still be in squad order when this runs.
        const Player_Info& player = CScSaveMgr::instance().m_season.squad[slot];
        candidates.assess(
            slot, int64_t{player.kicking} + player.speed + player.technique + player.stamina,
            player.position);
    }
    // Attackers and midfielders compete as one line here, for the slots of both. This has to come
    // after assessing, which fills in the lines, and before the sorting.
    std::replace(candidates.lines.begin(), candidates.lines.end(), LINE_ATTACK, LINE_MIDFIELD);
    candidates.pickEleven();
}
