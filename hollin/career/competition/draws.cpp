// The stages of a year or a cup, and the draw with which each begins.

#include <algorithm>
#include <numeric>

#include "hollin/career/competition/race_manager.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gfx/random.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/prematch/team_areas.h"
#include "hollin/menu/ui/message_box.h"

namespace {

using Teams = std::vector<int>;

constexpr int kSwaps = 300;
constexpr int kSwapsOfFour = 100;
constexpr size_t kLast16 = 16;
constexpr size_t kFinalTournament = 32;

/// By area: the user's rivals in the league.
constexpr int kLeagueTeamsOfArea[] = {3, 3, 2, 2, 2, 1};

struct TeamRange {
    int first;
    int count;
};

// `count` teams to be drawn from the range `from`.
struct Pot {
    int count;
    TeamRange from;
};

constexpr TeamRange kEurope = {0, 36};
constexpr TeamRange kAmericas = {36, 16};
/// With the two teams beyond the last area.
constexpr TeamRange kAsia = {60, 20};
// These pots hold 29 teams. A fifth pot of four makes 33 for the 32 places of the final
// tournament, so `dealt` leaves one out: the last of the first pot, the only pot still dealing by
// then.
constexpr Pot kPots[] = {{14, kEurope}, {5, {36, 10}}, {4, {46, 6}}, {6, {52, 8}}};
constexpr Pot kAsianPot = {4, {60, 10}};

void announce(const std::string& text) {
    secondBox().show(Purpose::ANNOUNCEMENT, MSGBOX_OK, text.c_str());
}

bool holds(const Teams& teams, int team) {
    return std::find(teams.begin(), teams.end(), team) != teams.end();
}

Teams teamsOf(TeamRange area) {
    Teams teams(area.count);
    std::iota(teams.begin(), teams.end(), area.first);
    return teams;
}

// Swaps two random positions at a time. Both may be the same, in which case that swap changes
// nothing.
Teams shuffled(Teams teams, int swaps = kSwaps) {
    const int count = static_cast<int>(teams.size());
    for (int swap = 0; swap < swaps; ++swap) {
        const int first = Random(count);
        std::swap(teams[first], teams[Random(count)]);
    }
    return teams;
}

/// The first `count`, of whom the first makes way for the user if need be.
Teams including(int userTeam, Teams teams, size_t count) {
    // Cuts the list, so it must hold at least `count` teams. Of the teams 60 to 79 cut to 16, 60
    // to 75 remain, and a user with team 78 takes the place of team 60.
    teams.resize(count);
    if (!holds(teams, userTeam)) {
        teams[0] = userTeam;
    }
    return teams;
}

/// Group by group, from the pots in turn, position by position. What does not fit stays out.
Teams dealt(const std::vector<Teams>& pots) {
    constexpr size_t kGroups = kFinalTournament / kGroupSize;
    Teams places(kFinalTournament);
    // `turn` walks the pots in a circle and `turn / pots.size()` is the depth within a pot. A pot
    // that has run out is passed over without using up a place. The pots must hold at least 32
    // teams together, or the loop does not end.
    for (size_t turn = 0, place = 0; place < kFinalTournament; ++turn) {
        const Teams& pot = pots[turn % pots.size()];
        if (turn / pots.size() < pot.size()) {
            // With eight groups of four, place 9 is index 1 * 4 + 1 = 5, the second position of
            // the second group.
            places[place % kGroups * kGroupSize + place / kGroups] = pot[turn / pots.size()];
            ++place;
        }
    }
    return places;
}

Teams topTwo(CScRaceMgr& manager, WorldCup& cup, eCupStage stage) {
    // The last day's results have not been through a sort yet.
    manager.SortWorldCup(stage);
    const GroupTables tables = cup.groupTables(stage);
    Teams teams;
    for (int first = 0; first < tables.groupCount * kGroupSize; first += kGroupSize) {
        // `order` holds rows counted within the group, hence the added `first`. With `first` at 4
        // and `order[4]` at 2, the group's winner is in row 6. Winner and runner-up of a group end
        // up next to each other.
        teams.push_back(tables.rows[first + tables.order[first]].team);
        teams.push_back(tables.rows[first + tables.order[first + 1]].team);
    }
    return teams;
}

/// An exchange sort, for the sake of its order of ties.
Teams strongestFirst(Teams teams) {
    Teams strengths(teams.size());
    std::transform(teams.begin(), teams.end(), strengths.begin(), CScCommonUI::teamStrength);
    for (size_t i = 0; i < teams.size(); ++i) {
        for (size_t j = i + 1; j < teams.size(); ++j) {
            // Only a strictly stronger team moves up, but the swap can reverse equals: strengths
            // 5, 5, 7 of teams A, B, C give C, B, A, where a stable sort would give C, A, B.
            if (strengths[j] > strengths[i]) {
                std::swap(strengths[i], strengths[j]);
                std::swap(teams[i], teams[j]);
            }
        }
    }
    return teams;
}

int take(Teams& teams, size_t index) {
    const int team = teams[index];
    teams.erase(teams.begin() + index);
    return team;
}

eRaceScreen screenOf(eCupStage stage) {
    // Relies on the screens from `WORLDCUP1` onwards having the same order as the stages up to the
    // groups.
    if (stage <= CUP_STAGE_GROUPS) {
        return static_cast<eRaceScreen>(WORLDCUP1 + stage);
    }
    return stage == CUP_STAGE_FRIENDLIES ? FREE : WORLDCUPMAIN;
}

}  // namespace

// Begins the stage that is due on the current matchday, if any, and picks the screen to match. The
// draws leave a flag or a new stage behind, so a second call on the same matchday does not draw
// again. The state is saved in either case.
void CScRaceMgr::SettingStage() {
    if (mode() == MODE_CUP) {
        setCupModeStage();
    } else if (inCareer() && m_league != nullptr) {
        setLeagueStage();
    } else if (inCareer()) {
        setInternationalStage();
    }
    save();
}

void CScRaceMgr::setLeagueStage() {
    if (m_matchday == 1 && !m_league->drawn) {
        drawLeague();
    } else if (m_matchday == kLeagueMatchdays + 1 && !m_league->championshipBegun) {
        beginChampionship();
    }
    // Indexed by the league's phase, so the order has to follow the phases: table, championship,
    // friendlies.
    constexpr eRaceScreen kByPhase[] = {LEAGUE_TABLE_1, CHAMPION, FREE};
    m_screen = kByPhase[m_league->phase];
}

// At most one branch runs per call. A user who has been knocked out gets past the later draws
// because `SetWorldCupFail` has set their flags and moved the stage back to the friendlies.
void CScRaceMgr::setInternationalStage() {
    WorldCup& cup = *m_cup;
    if (m_matchday == 1 && !cup.friendliesBegun) {
        announce(
            "!CFriendly match will commence.!C!N!NThe International Cup will begin, after 9 "
            "friendlies.");
        cup.friendliesBegun = 1;
        cup.stage = CUP_STAGE_FRIENDLIES;
    } else if (m_matchday == kQualifiersMatchday && !cup.qualifiersBegun) {
        drawQualifiers();
    } else if (m_matchday == kFinalQualifiersMatchday && !cup.finalQualifiersBegun) {
        drawFinalQualifiers();
    } else if (m_matchday == kGroupStageMatchday && cup.stage == CUP_STAGE_FINAL_QUALIFIERS) {
        // Not by `groupStageBegun`, which every load of a career clears.
        drawInternationalGroups();
    } else if (m_matchday == kKnockOutMatchday && !cup.knockOutBegun) {
        drawInternationalKnockOut();
    } else if (cup.finalDecided == 1) {
        // Once the final is decided, the rest of the year is friendlies.
        cup.stage = CUP_STAGE_FRIENDLIES;
    }
    m_screen = screenOf(cup.stage);
}

void CScRaceMgr::setCupModeStage() {
    if (m_matchday == 1 && !m_cup->groupStageBegun) {
        drawCupGroups();
    } else if (m_matchday == kCupKnockOutMatchday && !m_cup->knockOutBegun) {
        drawCupKnockOut();
    }
    m_screen = m_cup->stage == CUP_STAGE_GROUPS ? WORLDCUP3 : WORLDCUPMAIN;
}

void CScRaceMgr::drawLeague() {
    announce(
        "!CThe Torvane League(26 matches) will commence.!C!N!NThe top 4 will advance to the next "
        "round.!C");
    League& league = *m_league;
    league.phase = LEAGUE_PHASE_TABLE;
    league.playOffPlaces.fill(kUndecidedTeam);
    league.firstPlayOffWinner = league.secondPlayOffWinner = league.champion = kUndecidedTeam;

    // The user always has slot 0. The areas add 3 + 3 + 2 + 2 + 2 + 1 = 13 rivals, which fills the
    // 14 slots of the fixture table.
    Teams teams = {m_userTeam};
    for (int area = 0; area < kAreaCount; ++area) {
        for (int drawn = 0; drawn < kLeagueTeamsOfArea[area];) {
            const int team = AreaTeamFrame[area] + Random(AreaTeamSize[area]);
            // A team that is already in is drawn again, and `drawn` counts only new ones. Each
            // area therefore needs enough teams besides the user's, or the loop would not end.
            if (!holds(teams, team)) {
                teams.push_back(team);
                ++drawn;
            }
        }
    }
    for (int slot = 0; slot < kLeagueSize; ++slot) {
        // `order` starts out as the slots themselves, and the sort below needs the rows' teams in
        // place. The slots index the pairings of `LeagueTable`.
        league.order[slot] = slot;
        league.slotTeams[slot] = teams[slot];
        league.rows[slot].team = static_cast<uint16_t>(teams[slot]);
    }
    SortLeague();
    firstBox().show(Purpose::LEAGUE_TEAMS, MSGBOX_LEAGUE_TEAMS);
    league.drawn = 1;
}

void CScRaceMgr::beginChampionship() {
    announce(
        "!CThe championship stage will begin.!C!N!NThe top 3 placings will be eligible for a "
        "bonus.");
    League& league = *m_league;
    // The places below are read through `order`, so the last day's results must be sorted in
    // first.
    SortLeague();
    ChkLeagueRank();
    auto& places = league.playOffPlaces;
    for (int place = 0; place < kPlayOffPlaces; ++place) {
        places[place] = league.rows[league.order[place]].team;
    }
    const bool qualified = std::find(places.begin(), places.end(), m_userTeam) != places.end();
    league.phase = qualified ? LEAGUE_PHASE_CHAMPIONSHIP : LEAGUE_PHASE_FRIENDLIES;
    // Without a place in the play-offs the end notice falls due at once; otherwise it stays as it
    // was.
    league.endNoticeDue = qualified ? league.endNoticeDue : 1;
    league.championshipBegun = 1;
}

// Fills the stage's tables from `teams`, four in a row to a group, so the list needs a team for
// every place. The sequence of the list is the draw itself, which is why callers shuffle or deal
// it beforehand.
void CScRaceMgr::beginGroups(eCupStage stage, const Teams& teams) {
    const GroupTables tables = m_cup->groupTables(stage);
    for (int place = 0; place < tables.groupCount * kGroupSize; ++place) {
        // Replaces the whole row and not just its team, so that no figures from an earlier use of
        // the table remain.
        tables.rows[place] = {static_cast<uint16_t>(teams[place])};
        tables.teams[place] = teams[place];
        // Counts from 0 to 3 within each group, as `topTwo` expects.
        tables.order[place] = place % kGroupSize;
    }
    m_cup->stage = stage;
    SortWorldCup(stage);
}

// Needs at least 16 teams. Neighbours in the list meet each other: slots 0 and 1 are the first
// tie, 2 and 3 the second.
void CScRaceMgr::beginKnockOut(const Teams& teams) {
    for (size_t slot = 0; slot < kLast16; ++slot) {
        m_cup->last16.slots[slot] = {static_cast<uint16_t>(teams[slot])};
    }
    m_cup->last16.decided = 0;
    m_cup->stage = CUP_STAGE_LAST_16;
    m_cup->knockOutBegun = 1;
}

void CScRaceMgr::drawQualifiers() {
    announce(
        "!CThe International Cup qualifiers(6 games) will commence.!C!N!NThe top two places will "
        "qualify for the next round.");
    beginGroups(CUP_STAGE_QUALIFIERS, shuffled(including(m_userTeam, teamsOf(kAsia), kLast16)));
    m_cup->qualifiersBegun = 1;
}

void CScRaceMgr::drawFinalQualifiers() {
    announce(
        "!CThe final International Cup qualifiers(6 games) will commence.!C!N!NThe top two places "
        "will qualify for the next round.");
    m_cup->finalSlots = {};
    // Has to be read before `beginGroups` moves the cup on to the next stage.
    const Teams teams = topTwo(*this, *m_cup, CUP_STAGE_QUALIFIERS);
    if (!holds(teams, m_userTeam)) {
        // This also sets `finalQualifiersBegun`, so the draw is not tried again on the next call.
        return SetWorldCupFail();
    }
    beginGroups(CUP_STAGE_FINAL_QUALIFIERS, shuffled(teams));
    m_cup->finalQualifiersBegun = 1;
}

std::vector<Teams> CScRaceMgr::drawPots() const {
    std::vector<Teams> pots;
    for (const Pot pot : kPots) {
        // The pot gets its full size beforehand, because the draw writes through a bare pointer.
        GetRandomNSwap(pots.emplace_back(pot.count).data(), pot.count, pot.from.first,
                       pot.from.count);
    }
    return pots;
}

void CScRaceMgr::drawInternationalGroups() {
    announce(
        "!CThe group stage of the International Cup(3 games) will commence.!C!N!NThe top two "
        "places will qualify for the round of 16.");
    std::vector<Teams> pots = drawPots();
    const Teams qualified = topTwo(*this, *m_cup, CUP_STAGE_FINAL_QUALIFIERS);
    if (!holds(qualified, m_userTeam)) {
        return SetWorldCupFail();
    }
    CScCommonUI::SetRank(RANK_QUALIFIED);
    // Joins as the fifth pot. Its four teams are all dealt within the first four rounds, so the
    // user is sure of a place.
    pots.push_back(shuffled(qualified, kSwapsOfFour));
    beginGroups(CUP_STAGE_GROUPS, dealt(pots));
    m_cup->groupStageBegun = 1;
}

void CScRaceMgr::drawInternationalKnockOut() {
    announce(
        "!CThe knock-out phase of the International Cup will commence.!C!N!NA loss will result in "
        "elimination.");
    const Teams teams = topTwo(*this, *m_cup, CUP_STAGE_GROUPS);
    if (!holds(teams, m_userTeam)) {
        return SetWorldCupFail();
    }
    CScCommonUI::SetRank(RANK_LAST_16);
    beginKnockOut(shuffled(teams));
}

void CScRaceMgr::drawCupGroups() {
    announce(
        CScCommonUI::MakeCupModeWord("!N!CThe group stage(3 games) will commence.!C!NThe top two "
                                     "places will qualify for the round of 16."));
    const eCupKind kind = CScSaveMgr::instance().m_cup.kind;
    Teams teams(kFinalTournament);
    if (kind == CUP_EUROPEAN) {
        teams = including(m_userTeam, shuffled(teamsOf(kEurope)), kFinalTournament);
    } else if (kind == CUP_INTERNATIONAL || kind == CUP_TORVANE) {
        std::vector<Teams> pots = drawPots();
        Teams asian(kAsianPot.count);
        GetRandomNSwap(asian.data(), kAsianPot.count, kAsianPot.from.first, kAsianPot.from.count);
        pots.push_back(shuffled(asian, kSwapsOfFour));
        // The draws leave the user's team out of every pot, so this cannot enter it twice. As the
        // first team dealt, it gets the first position of the first group.
        pots[0][0] = m_userTeam;
        teams = dealt(pots);
    }
    beginGroups(CUP_STAGE_GROUPS, teams);
    m_cup->groupStageBegun = 1;
}

void CScRaceMgr::drawCupKnockOut() {
    announce(CScCommonUI::MakeCupModeWord(
        "!N!CThe knock-phase will commence.!C!NA loss will result in elimination."));
    const eCupKind kind = CScSaveMgr::instance().m_cup.kind;
    // The other kinds take their sixteen from the group tables. These two draw them from a whole
    // area instead.
    if (kind != CUP_AMERICAN && kind != CUP_ASIAN) {
        return beginKnockOut(shuffled(topTwo(*this, *m_cup, CUP_STAGE_GROUPS)));
    }
    Teams teams = shuffled(teamsOf(kind == CUP_AMERICAN ? kAmericas : kAsia));
    teams.resize(kLast16);
    if (!holds(teams, m_userTeam)) {
        // The cut to sixteen may have dropped the user, who then replaces a team at a random slot.
        teams[Random(kLast16)] = m_userTeam;
    }
    beginKnockOut(teams);
}

void CScRaceMgr::SetWorldCupFail() {
    WorldCup& cup = *m_cup;
    cup.stage = CUP_STAGE_FRIENDLIES;
    // Marks all stages as begun, so that `setInternationalStage` starts none of them for a user
    // who is out.
    cup.qualifiersBegun = cup.finalQualifiersBegun = cup.groupStageBegun = cup.knockOutBegun = 1;
    cup.endNoticeDue = 1;
}

// Draws `count` different teams from a range, never the user's, with a preference for strong ones.
// If the range runs out first, the rest of `out` keeps its values, so callers pass zeroed memory
// of `count` entries.
void CScRaceMgr::GetRandomNSwap(int* out, int count, int first, int size) const {
    Teams candidates = strongestFirst(teamsOf({first, size}));
    Teams pot;
    while (static_cast<int>(pot.size()) < count && !candidates.empty()) {
        size_t chosen = 0;
        // Each step down the list is taken about half the time: the strongest is chosen in roughly
        // 1 of 2 draws, the next in 1 of 4, then 1 of 8. Past the weakest it starts again at the
        // top.
        while (Random(100) >= 50) {
            chosen = (chosen + 1) % candidates.size();
        }
        const int team = take(candidates, chosen);
        if (team != m_userTeam) {
            pot.push_back(team);
        } else if (!candidates.empty()) {
            // The user's team has just left the candidates, and the strongest one remaining goes
            // in instead.
            pot.push_back(take(candidates, 0));
        }
    }
    // The strong teams tend to be drawn early; shuffling keeps that from deciding their positions.
    pot = shuffled(pot);
    std::copy(pot.begin(), pot.end(), out);
}
