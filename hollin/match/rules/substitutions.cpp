// Substitutions: those that the user has planned, and the computer's.

#include <algorithm>
#include <utility>

#include "hollin/match/draw/player_images.h"
#include "hollin/match/rules/referee.h"
#include "hollin/match/settings/match_settings.h"

namespace {

constexpr int kFatigueMessageFrames = 50;

/// The computer takes a footballer off when any of these holds.
struct FatigueRule {
    // Compared with `valueOf`, not with the stamina alone.
    int valueBelow;
    int substitutionsLeft;  ///< At least.
    int fromMinute;         ///< Of the period.
};

// One matching rule is enough, so their order is of no importance. A value of 70000 in minute 32
// calls for a change with three substitutions left, by the first rule, but not with two, where the
// limit is 64000 from minute 35.
constexpr FatigueRule kFatigueRules[] = {{80000, 3, 30},  {112000, 3, 38}, {144000, 3, 50},
                                         {88000, 2, 70},  {64000, 2, 35},  {48000, 2, 20},
                                         {112000, 1, 75}, {32000, 1, 0}};

/// The created player stays on while his value is above this.
constexpr int kCreatedPlayerSpent = 80000;
constexpr int kFreshSubstitute = 160000;
// Must divide `kFreshSubstitute` evenly, or the search would step past 0 and miss its last round,
// which accepts any line.
constexpr int kFreshnessStep = 32000;

/// Special shots that he has left make him worth keeping.
int valueOf(const CScPlayer& player) {
    // A stamina of 40000 with one special shot left is worth 80000.
    return player.stamina * (player.specialShots + 1);
}

bool awaitsDismissal(const CScGameState& match, int team, int slot) {
    // Slots on the bench are ruled out first, so that a substitute's number can't be taken for the
    // dismissed man's.
    return slot < kPlayersOnPitch && match.m_cards.pendingSentOff == playerNumber(team, slot);
}

bool needsRelief(CScGameState& match, int team, int slot) {
    const CScPlayer& player = match.player(team, slot);
    const int value = valueOf(player);
    if (player.sentOff || awaitsDismissal(match, team, slot) ||
        (match.isMyLeague() && player.aceKind == ACE_CREATED && value > kCreatedPlayerSpent)) {
        return false;
    }
    const int minute = match.m_clock.ticks / ticksOfMinutes(1);
    const int left = match.m_substitutions.left[team];
    return std::any_of(std::begin(kFatigueRules), std::end(kFatigueRules),
                       [&](const FatigueRule& rule) {
                           return value < rule.valueBelow && left >= rule.substitutionsLeft &&
                                  minute >= rule.fromMinute;
                       });
}

/// The freshest for that line, roughly; failing that, anybody.
int findSubstitute(CScTeam& team, int line) {
    for (int least = kFreshSubstitute; least >= 0; least -= kFreshnessStep) {
        // Takes the first who reaches the current threshold, from the last slot down, and not the
        // best of them. Within 32000 of each other, the slot decides.
        for (int slot = kSquadSlots - 1; slot >= kPlayersOnPitch; --slot) {
            const CScPlayer& candidate = team.player(slot);
            if (team.playerIds[slot] >= 0 && candidate.available && valueOf(candidate) >= least &&
                (least == 0 || candidate.naturalLine == line)) {
                return slot;
            }
        }
    }
    return kNobody;
}

/// Makes the change, and has it announced in that place of the team's list.
void substitute(CScGameState& match, int team, int place, SlotPair change) {
    match.m_substitutions.planned[team][place] = change;
    // The value 1 tells `SetChangePlayer` that a change was made in this round.
    match.m_substitutions.changeBoxTimer = 1;
    // Marked before the change, while he is still in this slot; afterwards it belongs to the
    // newcomer. The mark keeps `findSubstitute` from bringing him back.
    match.player(team, change.first).available = false;
    match.ChangePlayer(team, change.first, change.second);
}

void carryOutUsersPlan(CScGameState& match) {
    CScGameingSetting& settings = CScGameingSetting::instance();
    // A plan is carried out once, and a negative first slot means that there is none.
    if (settings.m_carriedOut || settings.m_recorded.front().first < 0) {
        return;
    }
    settings.m_carriedOut = true;
    match.m_substitutions.planned[kUserTeam] = {};
    int made = 0;
    for (size_t i = 0; i < settings.m_recorded.size(); ++i) {
        const SlotPair& pair = settings.m_recorded[i];
        // The user may have picked the two in either order; the lower slot is the one on the
        // pitch.
        const auto [leaving, coming] = std::minmax(pair.first, pair.second);
        if (leaving < 0) {
            continue;
        }
        settings.m_calledOff[i] =
            awaitsDismissal(match, kUserTeam, leaving) || match.player(kUserTeam, leaving).sentOff;
        if (!settings.m_calledOff[i]) {
            // `made` advances with real changes alone, so the announced list has no gaps: if the
            // first pair is called off, the second takes place 0.
            substitute(match, kUserTeam, made++, {leaving, coming});
        }
    }
}

void giveUserHisCreatedPlayer(CScGameState& match) {
    if (match.isMyLeague()) {
        // He may have left the pitch, and then the user controls nobody.
        match.m_user.player = createdPlayerSlot(match);
    }
}

/// The slot among the user's eleven, or `kNobody`.
int slotOnPitch(CScGameState& match, int id) {
    const auto first = match.team(kUserTeam).playerIds.begin();
    const int slot = static_cast<int>(std::find(first, first + kPlayersOnPitch, id) - first);
    return slot < kPlayersOnPitch ? slot : kNobody;
}

void followSwap(int& reference, int a, int b) {
    if (reference == a || reference == b) {
        // The sum less one slot is the other: with 3 and 7, a reference to 3 becomes 10 - 3 = 7.
        // Others stay as they are.
        reference = a + b - reference;
    }
}

}  // namespace

int createdPlayerSlot(CScGameState& match) {
    const int slot = slotOnPitch(match, kCreatedPlayerId);
    return slot == kNobody || match.player(kUserTeam, slot).sentOff ? kNobody : slot;
}

void CScGameState::SetChangePlayer() {
    // Must be found out before any change, to tell below whether one of them took him off.
    const bool createdPlayerPlayed = isMyLeague() && createdPlayerSlot(*this) != kNobody;
    carryOutUsersPlan(*this);
    // In My League the computer makes changes for the user's team too; elsewhere just for the
    // opponents.
    for (int index = isMyLeague() ? kUserTeam : kOpponentTeam; index < kTeamCount; ++index) {
        if (m_substitutions.left[index] > 0) {
            CheckAIReplace(index);
        }
    }
    if (m_substitutions.changeBoxTimer != 1) {
        return;
    }
    refreshPlayerLooks();
    m_freeze = 1;
    if (createdPlayerPlayed && createdPlayerSlot(*this) == kNobody) {
        m_substitutions.fatigueMessageTimer = kFatigueMessageFrames;
    }
}

void CScGameState::CheckAIReplace(int index) {
    int& left = m_substitutions.left[index];
    int made = 0;
    for (int slot = kPlayersOnPitch - 1; slot > kKeeperSlot && made < left; --slot) {
        // `left` is lowered after the loop, so every footballer is judged by the same number of
        // substitutions, even when a change has just been made.
        const int relief = needsRelief(*this, index, slot)
                               ? findSubstitute(team(index), player(index, slot).place.line)
                               : kNobody;
        if (relief == kNobody) {
            continue;
        }
        substitute(*this, index, made++, {slot, relief});
        if (index == kUserTeam) {
            // Keeps the settings' own line-up in step with the match.
            CScGameingSetting::instance().PlayerSwap(slot, relief);
        }
    }
    left -= made;
    giveUserHisCreatedPlayer(*this);
}

void CScGameState::AIChangeClear() {
    m_substitutions.planned = {};
}

void CScGameState::SetSwapPlayer() {
    const LineUp& wanted = CScGameingSetting::instance().m_lineUpResult;
    for (int slot = 0; slot < kPlayersOnPitch; ++slot) {
        if (team(kUserTeam).playerIds[slot] != wanted[slot]) {
            // Searched anew for each slot, since earlier swaps have moved footballers about.
            // Somebody who isn't on the pitch yields `kNobody`, which `ChangePlayer` ignores.
            ChangePlayer(kUserTeam, slot, slotOnPitch(*this, wanted[slot]));
        }
    }
    giveUserHisCreatedPlayer(*this);
    refreshPlayerLooks();
    playerImages().Load(true);
}

void CScGameState::ChangePlayer(int index, int a, int b) {
    if (a < 0 || b < 0) {
        return;
    }
    team(index).ChangePlayer(a, b, m_kits[index]);
    player(index, a).SetPlayerSA(index);
    player(index, b).SetPlayerSA(index);
    // A substitute takes over the slot of the man he replaces, so what refers to that slot stays
    // valid. The updates below are for two footballers who trade places on the pitch.
    if (std::max(a, b) >= kPlayersOnPitch) {
        return;
    }
    if (ball().holderTeam == index) {
        followSwap(ball().holder, a, b);
    }
    followSwap(m_touches[index].last, a, b);
    followSwap(m_touches[index].previous, a, b);
    if (m_restart.waiting && m_restart.team == index) {
        followSwap(m_restart.player, a, b);
    }
    // This one holds a player number instead of a slot, so both slots are converted first.
    followSwap(m_cards.pendingSentOff, playerNumber(index, a), playerNumber(index, b));
}
