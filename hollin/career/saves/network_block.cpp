/*
 * Scores the user's cup results for the ranking and counts exhibition matches for the server's
 * totals.
 */
#include "hollin/career/saves/network_block.h"

#include "hollin/career/saves/save_manager.h"

namespace {

constexpr int kPointsForWin = 3;
constexpr int kScorePerPoint = 5;
constexpr int kScoreForCup = 100;
constexpr int kScoreForRunnerUp = 50;
constexpr int kScoreForThird = 30;
constexpr int kCupWeightsInHalves[CUP_KIND_COUNT] = {5, 4, 3, 2, 6};

}  // namespace

// Two wins, a draw and goals of 5 to 3 give (2 * 3 + 1) * 5 + 2 = 37. A negative goal difference
// counts as 0.
int CupPointInfo::GetCupPoint() const {
    int64_t score = (int64_t{wins} * kPointsForWin + draws) * kScorePerPoint +
                    std::max<int64_t>(int64_t{goalsFor} - goalsAgainst, 0);
    const NetworkBlock& network = CScSaveMgr::instance().m_network;
    for (int kind = 0; kind < std::min<int>(network.cupTotalsSize, CUP_KIND_COUNT); ++kind) {
        const CupTotals& totals = network.cupTotals[kind];
        const int placings = totals.won * kScoreForCup + totals.runnerUp * kScoreForRunnerUp +
                             totals.third * kScoreForThird;
        // Placings are multiples of 10, so halving loses nothing: one cup won at weight 5 adds 100
        // * 5 / 2 = 250.
        score += placings * kCupWeightsInHalves[kind] / 2;
    }
    return static_cast<int>(score);
}

void NetworkBlock::countExhibition(int userTeam, int ownGoals, int opponentGoals) {
    if (ownGoals > opponentGoals) {
        ++exhibitionWins;
    } else if (ownGoals < opponentGoals) {
        ++exhibitionLosses;
    }
    // A draw changes neither total above but still counts as a match for the team.
    if (userTeam >= 0 && userTeam < kCountedTeams) {
        ++teamMatches[userTeam].count;
    }
}
