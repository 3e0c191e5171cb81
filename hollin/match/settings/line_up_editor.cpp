// The pause menu's line-up screens: changes of position take effect at once, and substitutions are
// recorded for the next restart.
#include <algorithm>
#include <utility>

#include "hollin/career/saves/career_values.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/match/settings/match_settings.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/prematch/match_screens/line_up_list.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/menu/ui/message_box.h"

namespace {

/// The order of the squad as the match has it, but for substitutions that are still recorded.
LineUp& sharedLineUp() {
    return CScProtocol::instance().m_preMatch.lineUp.user;
}

LineUpView& view() {
    return CScProtocol::instance().m_userLineUp;
}

// The slots of a line-up start with those on the pitch and end with the bench, so one comparison
// tells them apart.
bool isOnPitch(int slot) {
    return slot < kPlayersOnPitch;
}

// An unused entry has kNobody as its first slot. Emptying m_recorded with {} counts on a default
// SlotPair being just that.
bool isRecorded(SlotPair pair) {
    return pair.first != kNobody;
}

// Bench slots have the higher numbers, so the larger slot is the bench's whichever was picked
// first: {4, 13} and {13, 4} both give 13.
int benchSlotOf(SlotPair pair) {
    return std::max(pair.first, pair.second);
}

int16_t capped(int ability) {
    return static_cast<int16_t>(std::min(ability, kMaxAbility));
}

LineUpRow playingCreatedPlayerRow() {
    const CreatedPlayerSetup& created = CSStatic::SGameDataSet.created;
    LineUpRow row = createdPlayerRow();
    // The name is a fixed array. If it is full and has no terminator, find returns its end and the
    // whole array is taken.
    row.name.assign(std::begin(created.name),
                    std::find(std::begin(created.name), std::end(created.name), '\0'));
    row.abilities = {capped(created.kicking), capped(created.speed), capped(created.technique),
                     capped(created.stamina)};
    return row;
}

bool isSeason() {
    return CScProtocol::instance().m_nMenuMode == MODE_SEASON;
}

LineUpRow rowOf(int id) {
    if (isSeason()) {
        return seasonRowOf(id, false);
    }
    return id == kCreatedPlayerId ? playingCreatedPlayerRow() : tableRowOf(id);
}

// The match keeps its figures by slot, so this must run while the rows still stand in the order
// they were opened in.
void addMatchSoFar(LineUpRow& row, int slot) {
    const MatchResult& soFar = CSStatic::SGameReturnSet;
    row.condition = soFar.condition[slot];
    std::transform(row.abilities.begin(), row.abilities.end(), row.abilities.begin(), capped);
    // Match goals and assists are added for everyone but aces in a season, and for the created
    // player alone in other modes.
    if (isSeason() ? !isAceId(row.id) : row.id == kCreatedPlayerId) {
        row.goals = static_cast<int16_t>(row.goals + soFar.goals[slot]);
        row.assists = static_cast<int16_t>(row.assists + soFar.assists[slot]);
    }
}

const MatchMarks& marksOf(int slot) {
    return view().rows[slot].marks;
}

// A player who has gone off stays barred while he sits on the bench. Being sent off is not tested
// here, as such a player may still change places on the pitch.
bool canBePicked(int slot) {
    return !marksOf(slot).inSubstitution && (isOnPitch(slot) || !marksOf(slot).substitutedOff);
}

/// Of two of the eleven. Nobody who has been sent off may end up in goal.
bool canChangePlaces(int first, int second) {
    // The sent-off player moves to the other slot, so it is the other slot that must not be the
    // goal. The first slot has already passed canBePicked in pickSlot.
    if (marksOf(first).sentOff) {
        return second != kKeeperSlot && canBePicked(second);
    }
    return marksOf(second).sentOff ? first != kKeeperSlot : canBePicked(second);
}

bool canSubstitute(int first, int second) {
    return canBePicked(second) && !marksOf(first).sentOff && !marksOf(second).sentOff;
}

}  // namespace

void CScGameingSetting::PlayerSwap(int a, int b) {
    // After the exchange the player who left the pitch stands in the other slot, so that one gets
    // the mark: with a = 5 and b = 13 it is slot 13. The count drops unchecked, so the caller must
    // know that a substitution is left.
    if (isOnPitch(a)) {
        m_substitutedOff[b] = true;
    }
    if (isOnPitch(b)) {
        m_substitutedOff[a] = true;
    }
    std::swap(sharedLineUp()[a], sharedLineUp()[b]);
    --m_substitutionsLeft;
}

void CScGameingSetting::PlayerSwapEntry(int a, int b) {
    std::swap(view().rows[a], view().rows[b]);
}

// Entries fill from the front, so the first unused one ends the loop. A called-off pair gives back
// its substitution and frees its bench player; the others are now exchanged in the shared order.
// Emptying the record afterwards keeps them from being exchanged again.
void CScGameingSetting::takeInSubstitutions() {
    for (size_t i = 0; i < m_recorded.size() && isRecorded(m_recorded[i]); ++i) {
        const SlotPair pair = m_recorded[i];
        if (m_calledOff[i]) {
            ++m_substitutionsLeft;
            m_substitutedOff[benchSlotOf(pair)] = false;
        } else {
            std::swap(sharedLineUp()[pair.first], sharedLineUp()[pair.second]);
        }
    }
    m_carriedOut = false;
    m_recorded = {};
}

void CScGameingSetting::InitChangeEntry() {
    CScCommonUI::openMatchScreen(MenuState::MYENTRY_CHANGE);
    // This has to come first, because it changes the count, the record and the order that the next
    // steps copy.
    if (m_carriedOut) {
        takeInSubstitutions();
    }
    m_editing = {m_substitutionsLeft, m_recorded};
    openLineUp(view(), m_keymap, kUserTeam, rowOf);
    for (int slot = 0; slot < view().count; ++slot) {
        LineUpRow& row = view().rows[slot];
        addMatchSoFar(row, slot);
        row.marks.booked = m_playerStates[slot] == PLAYER_STATE_BOOKED;
        row.marks.sentOff = m_playerStates[slot] == PLAYER_STATE_SENT_OFF;
        row.marks.substitutedOff = m_substitutedOff[slot];
        // Pairs from an earlier visit that still wait for a restart are marked again, so neither
        // player can be picked twice.
        row.marks.inSubstitution = std::any_of(
            m_recorded.begin(), m_recorded.end(),
            [slot](SlotPair pair) { return pair.first == slot || pair.second == slot; });
    }
}

void CScGameingSetting::recordSubstitution(SlotPair pair) {
    auto& recorded = m_editing.recorded;
    const auto place = std::find_if_not(recorded.begin(), recorded.end(), isRecorded);
    // The rows stay where they are and only get marks; the exchange itself waits for the match.
    // With no substitution or free entry left, nothing happens.
    if (m_editing.substitutionsLeft > 0 && place != recorded.end()) {
        *place = pair;
        --m_editing.substitutionsLeft;
        view().rows[pair.first].marks.inSubstitution = true;
        view().rows[pair.second].marks.inSubstitution = true;
    }
}

void CScGameingSetting::pickSlot(int slot) {
    // The first pick is cleared at once, so a second press ends it whether or not the exchange is
    // allowed. Two bench slots do nothing.
    const int first = std::exchange(view().firstPick, LineUpView::kNoPick);
    if (first == LineUpView::kNoPick) {
        if (canBePicked(slot)) {
            view().firstPick = slot;
        }
    } else if (isOnPitch(first) && isOnPitch(slot)) {
        if (canChangePlaces(first, slot)) {
            PlayerSwapEntry(first, slot);
        }
    } else if (isOnPitch(first) != isOnPitch(slot) && canSubstitute(first, slot)) {
        recordSubstitution({first, slot});
    }
}

void CScGameingSetting::applyEditing() {
    m_substitutionsLeft = m_editing.substitutionsLeft;
    m_recorded = m_editing.recorded;
    for (int slot = 0; slot < view().count; ++slot) {
        // Only changes of position reach the shared order here, as recorded pairs have not moved
        // any rows.
        sharedLineUp()[slot] = view().rows[slot].id;
    }
    m_lineUpResult = sharedLineUp();
    for (const SlotPair pair : m_recorded) {
        if (isRecorded(pair)) {
            // The result is the line-up after the substitutions. For {4, 13}, slot 4 of the result
            // holds the substitute while the shared order keeps the old player there; slot 13 is
            // marked because the man going off ends up in it.
            std::swap(m_lineUpResult[pair.first], m_lineUpResult[pair.second]);
            m_substitutedOff[benchSlotOf(pair)] = true;
        }
    }
    EndMenu();
}

void CScGameingSetting::dropEditing() {
    m_lineUpResult = sharedLineUp();
    EndMenu();
}

void CScGameingSetting::stepBack() {
    // Back first takes away a pick, and only the next press leaves. Each recorded pair lowers the
    // editing count, so comparing the counts finds new substitutions.
    if (view().firstPick != LineUpView::kNoPick) {
        view().firstPick = LineUpView::kNoPick;
    } else if (m_editing.substitutionsLeft != m_substitutionsLeft ||
               view().differsFrom(sharedLineUp())) {
        firstBox().show(Purpose::APPLY_LINE_UP, MSGBOX_YESNO,
                        "!CWould you like to apply the changes?!C");
    } else {
        dropEditing();
    }
}

void CScGameingSetting::KeyChangeEntry(int key) {
    key = CScMenuUtility::KeyMap(key);
    // An open box takes every key, so the list cannot change beneath the question. Either answer
    // closes the menu.
    if (firstBox().isOpen()) {
        const std::optional<BoxAnswer> answer = firstBox().feed(key);
        if (answer && answer->purpose == Purpose::APPLY_LINE_UP) {
            answer->yes() ? applyEditing() : dropEditing();
        }
    } else if (key == MC_KEY_SELECT) {
        pickSlot(m_keymap.item());
    } else {
        KeyEntryView(key);
    }
}

// The view-only screen uses this directly, so the select key never reaches pickSlot there.
void CScGameingSetting::KeyEntryView(int key) {
    key = CScMenuUtility::KeyMap(key);
    if (key == MC_KEY_BACK) {
        stepBack();
    } else {
        scrollLineUp(view(), m_keymap, key);
    }
}
