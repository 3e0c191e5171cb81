// A footballer's abilities in this match: the difficulty, the career's year, and his line.

#include <algorithm>

#include "hollin/gamesys/shared/static_data.h"
#include "hollin/match/players/player.h"

namespace {

// Rebuilds a footballer's match abilities from his base values, which stay untouched, so the
// calculation can be repeated. The difficulty comes first, then the career's year, then the loss
// for playing out of his line, and the limits last. His line must be set before, and his speeds
// are derived from the limited result.
constexpr int kLeastAbility = 100;
constexpr int kGreatestAbility = 999;

/// Changes the four values that every adjustment treats alike. Stamina has rules of its own.
template <class Change>
void changeSkills(CScPlayer& player, Change change) {
    for (int* value : {&player.effective.kicking, &player.effective.speed,
                       &player.effective.technique, &player.duelStrength}) {
        *value = change(*value);
    }
}

int signOf(int team) {
    return team == kUserTeam ? 1 : -1;
}

/// The user's team is helped in the first years of a career. Once that turns against it, it loses
/// only half, and the opponent gains half as much again.
int careerBonus(int help, int team) {
    // In the league's first year the help is 40: the user's team gains 40 and the opponent loses
    // 40. In the fifth it is -24: the user's team loses 12 and the opponent gains 36.
    return help * signOf(team) + (help < 0 ? -help / 2 : 0);
}

void applyBalance(CScPlayer& player, int team) {
    const int* percent = &CSStatic::m_sBalTbl[team * CSStatic::kBalancedAbilities];
    const Abilities& base = player.base;
    player.effective = {base.kicking * percent[0] / 100, base.speed * percent[1] / 100,
                        base.technique * percent[2] / 100, base.stamina * percent[3] / 100};
    // Three parts technique to one part stamina, both after the difficulty: 600 and 400 give 550.
    player.duelStrength = (3 * player.effective.technique + player.effective.stamina) / 4;
}

void applyCreatedPlayerYear(CScPlayer& player, int year) {
    constexpr int kCeiling = 1200;
    // Closes part of the gap to the ceiling, so a weak value gains more than a strong one. In year
    // 1 the share is 280 and 600 becomes 740; in year 9 it is 0.
    const int share = (9 - year) * 30 + (year == 1 ? 40 : 0);
    const auto raised = [share](int value) {
        return value + (kCeiling - value) * share / kCeiling;
    };
    changeSkills(player, raised);
    player.effective.stamina = raised(player.effective.stamina) + 130 - 10 * year;
}

void applyMyLeagueYear(CScPlayer& player, int team, int year) {
    const int bonus = careerBonus((3 - year) * 12 + (year == 1 ? 16 : 0), team);
    changeSkills(player, [bonus](int value) { return value + bonus; });
    player.effective.stamina += bonus * 2 / 3;
}

void applySeasonYear(CScPlayer& player, int team, int year) {
    const int percent = careerBonus((3 - year) * 3 + (year == 1 ? 4 : 0), team);
    const auto adjusted = [&](int value) {
        // In year 1 the percentage is 10, so 500 becomes 577 for the user's team and 483 for the
        // opponent.
        return value + 30 - 3 * year * signOf(team) + value * percent / 100;
    };
    changeSkills(player, adjusted);
    player.effective.stamina = adjusted(player.effective.stamina);
}

void applyLine(CScPlayer& player) {
    if (player.naturalLine != player.place.line) {
        // Between goal and field he loses a third, 600 becoming 400. Between field lines he loses
        // a twentieth, 600 becoming 570. Stamina is spared.
        const int lostPart = player.naturalLine == LINE_KEEPER || player.isKeeper() ? 3 : 20;
        changeSkills(player, [lostPart](int value) { return value - value / lostPart; });
    }
}

int inRange(int value) {
    return std::clamp(value, kLeastAbility, kGreatestAbility);
}

}  // namespace

void CScPlayer::SetPlayerSA(int team) {
    const MatchSetup& setup = CSStatic::SGameDataSet;
    const bool myLeague = setup.gameType == GAME_MY_LEAGUE;
    applyBalance(*this, team);
    if (myLeague && aceKind == ACE_CREATED) {
        applyCreatedPlayerYear(*this, setup.created.myLeagueYear);
    } else if (myLeague) {
        applyMyLeagueYear(*this, team, setup.created.myLeagueYear);
    } else if (setup.gameType == GAME_SEASON) {
        applySeasonYear(*this, team, setup.seasonYear);
    }
    applyLine(*this);
    // Limited only now, so that the steps before work with the full values.
    changeSkills(*this, inRange);
    effective.stamina = inRange(effective.stamina);

    // The greatest ability gives 195 in the league and 200 elsewhere, and the least 132 and 146.
    // Ability therefore counts for a little more in the league.
    baseSpeed = myLeague ? effective.speed * 70 / kGreatestAbility + 125
                         : effective.speed * 60 / kGreatestAbility + 140;
    topSpeed = baseSpeed * 12 / 10;
}
