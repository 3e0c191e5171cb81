// The screen that changes the user's line-up. It also serves to pick a player for three other
// jobs: to upgrade him, to rename him, or to replace him by a legend.
#include <algorithm>
#include <utility>

#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/data/table_columns.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gamesys/text/text_entry.h"
#include "hollin/match/settings/match_settings.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/prematch/match_screens/line_up_list.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/menu/ui/message_box.h"
#include "hollin/menu/ui/screen_ids.h"
#include "hollin/platform/jni/java_bridge.h"

namespace {

// The job is not stored anywhere. `currentJob` works it out afresh from flags in the shared
// protocol, so changing one of those flags changes what Select and Back do on this screen.
enum class Job { kUpgrade, kRename, kLegend, kSwap };

CScProtocol& protocol() {
    return CScProtocol::instance();
}

// The order of the tests decides when more than one flag is set: an upgrade wins over renaming,
// and renaming over the legend. Swapping is what remains when none of the three is set.
Job currentJob() {
    if (protocol().m_playerUp.upgradeMode) {
        return Job::kUpgrade;
    }
    if (protocol().m_nameEditing.entered) {
        return Job::kRename;
    }
    return protocol().m_legendChoice.active ? Job::kLegend : Job::kSwap;
}

void offerUpgrade(int slot) {
    const Player_Info& player = CScSaveMgr::instance().m_season.squad[slot];
    // The assignment wipes the whole order, the mode flag included. That is why the flag is set
    // again at once: `currentJob` reads it and would otherwise report another job.
    Tag_Sea_PlayerUp& order = protocol().m_playerUp = {};
    order.upgradeMode = true;
    order.slot = slot;
    order.current = {player.kicking, player.speed, player.technique, player.stamina};
    firstBox().show(Purpose::PLAYER_UPGRADE, MSGBOX_PLAYER_UPGRADE);
}

// Player rows lie team by team in the table, so slot 4 of team 2 is row 2 * `kPlayerRowsPerTeam` +
// 4. The text left from an earlier entry is deleted before the present name is put in as the
// starting text.
void askForName(int slot) {
    const int id = protocol().m_nameEditing.team * kPlayerRowsPerTeam + slot;
    firstBox().show(Purpose::NAME_ENTRY, MSGBOX_INPUT_NAME);
    CGsAutomata::instance().DeleteTextAll();
    CGsAutomata::instance().SetText(menuText(RES_XLS_PLAYER, PLAYER_COLUMN_NAME, id));
}

/// The shell shows its keyboard while the name box waits.
void serveKeyboard(int key) {
    // The buffer has one byte more than this for the terminator and starts zeroed, so it is an
    // empty string if the keyboard writes nothing.
    constexpr size_t kLongestTyped = 11;
    if (key == MC_KEY_SELECT) {
        char typed[kLongestTyped + 1] = {};
        getTextFromKeyboard(typed, sizeof typed);
        CGsAutomata::instance().SetText(typed);
    }
    // Select and Back both end the typing as far as the shell is concerned. Any other key reports
    // the entry as still going on.
    changeUIStatus(key == MC_KEY_SELECT || key == MC_KEY_BACK ? UI_STATUS_NAME_ENTRY_DONE
                                                              : UI_STATUS_LINE_UP_NAME_ENTRY);
}

// A swap takes two calls. With no pick yet, choosing slot 3 only stores 3; choosing slot 12 next
// swaps 3 with 12 and leaves no pick, so the third choice starts a new pair.
void pickForSwap(int slot) {
    int& firstPick = protocol().m_userLineUp.firstPick;
    if (firstPick == LineUpView::kNoPick) {
        firstPick = slot;
        return;
    }
    protocol().m_selectionAnimation = 0;
    // The exchange hands over the first pick and clears it in one step, before the swap itself
    // runs.
    CScGameingSetting::PlayerSwapEntry(std::exchange(firstPick, LineUpView::kNoPick), slot);
}

// Only a completed pair of picks acts at once. The other jobs open a box, and what follows depends
// on its answer; while it is open, keys go to the box and do not scroll the list.
void choosePlayer(int slot) {
    switch (currentJob()) {
        case Job::kUpgrade:
            return offerUpgrade(slot);
        case Job::kRename:
            return askForName(slot);
        case Job::kLegend:
            return firstBox().show(Purpose::LEGEND_SUBSTITUTION, MSGBOX_YESNO,
                                   "Would you like to make the substitution?!C");
        case Job::kSwap:
            return pickForSwap(slot);
    }
}

// Back undoes one thing at a time. With a pick pending in a changed list, the first press drops
// the pick, the second asks whether to apply the changes, and the answer to that leaves the
// screen.
void stepBack() {
    LineUpView& view = protocol().m_userLineUp;
    if (currentJob() == Job::kRename && protocol().m_nameEditing.namesChanged) {
        firstBox().show(Purpose::NAMES_SAVED, MSGBOX_OK, "!CSaved successfully.");
    } else if (view.firstPick != LineUpView::kNoPick) {
        view.firstPick = LineUpView::kNoPick;
    } else if (view.differsFrom(protocol().m_preMatch.lineUp.user)) {
        firstBox().show(Purpose::APPLY_LINE_UP, MSGBOX_YESNO,
                        "Would you like to apply the changes?!C");
    } else {
        // These flags outlive the screen, as they sit in the shared protocol. Left set, they would
        // make `currentJob` report the old job the next time the list is opened.
        protocol().m_playerUp.upgradeMode = false;
        protocol().m_legendChoice.active = false;
        protocol().goBack();
    }
}

// Ids and conditions are parallel arrays indexed by slot, so both are written for each slot;
// copying the ids alone would give players each other's condition.
void applyLineUp() {
    const LineUpView& view = protocol().m_userLineUp;
    for (int slot = 0; slot < view.count; ++slot) {
        protocol().m_preMatch.lineUp.user[slot] = view.rows[slot].id;
        protocol().m_preMatch.condition.user[slot] = view.rows[slot].condition;
    }
}

int legendValue(int column) {
    return menuValue(RES_XLS_SEASON_LEGEND, column, protocol().m_legendChoice.row);
}

// The entry is overwritten in place, so the legend takes over the leaving player's position in the
// squad. Fields not assigned here keep the values of the player who left.
void becomeLegend(Player_Info& player) {
    const int row = protocol().m_legendChoice.row;
    player.name.set(menuText(RES_XLS_SEASON_LEGEND, PLAYER_COLUMN_NAME, row));
    player.position = legendValue(PLAYER_COLUMN_LINE);
    player.kicking = legendValue(PLAYER_COLUMN_KICKING);
    player.speed = legendValue(PLAYER_COLUMN_SPEED);
    player.technique = legendValue(PLAYER_COLUMN_TECHNIQUE);
    player.stamina = legendValue(PLAYER_COLUMN_STAMINA);
    player.goals = legendValue(PLAYER_COLUMN_GOALS);
    player.assists = legendValue(PLAYER_COLUMN_ASSISTS);
    // The id encodes the table row: row 3 gives `kFirstLegendId` + 3.
    player.id = kFirstLegendId + row;
}

// The search covers just the first `kTeamSquadEntries` entries of the squad. If the id is not
// among them, the function returns before anything is changed, charged or saved.
void signLegendInPlaceOf(int id) {
    CScSaveMgr& saves = CScSaveMgr::instance();
    SeasonBlock& season = saves.m_season;
    const auto last = season.squad.begin() + kTeamSquadEntries;
    const auto leaving = std::find_if(season.squad.begin(), last,
                                      [id](const Player_Info& entry) { return entry.id == id; });
    if (leaving == last) {
        return;
    }
    becomeLegend(*leaving);
    // Conditions are kept apart from the squad but in the same order, so the distance from the
    // start of the squad is also the index here.
    season.conditions[leaving - season.squad.begin()] = kFullCondition;
    season.director.fame += legendValue(LEGEND_COLUMN_FAME);
    season.director.teamwork += legendValue(LEGEND_COLUMN_TEAMWORK);
    saves.m_option.gPoints -= legendValue(LEGEND_COLUMN_PRICE);
    firstBox().show(Purpose::LEGEND_TRANSFERRED, MSGBOX_OK,
                    "Player has been successfully transferred.!C");
    // The squad and the director belong to the season block and the points to the option block, so
    // both have to be saved. Saving one alone would keep the legend without the payment, or the
    // reverse.
    saves.SaveSeason();
    saves.SaveOption();
    protocol().m_legendChoice.active = false;
}

void actOnAnswer(BoxAnswer answer, int slot) {
    if (answer.purpose == Purpose::APPLY_LINE_UP && answer.yes()) {
        applyLineUp();
    } else if (answer.purpose == Purpose::LEGEND_SUBSTITUTION && answer.yes()) {
        signLegendInPlaceOf(protocol().m_preMatch.lineUp.user[slot]);
    }
    // Declining to apply the line-up leaves the screen too, without copying the list. The legend
    // question is absent here because a yes opens the transfer message, which leaves when
    // answered, and a no returns to the list.
    if (answer.purpose == Purpose::APPLY_LINE_UP || answer.purpose == Purpose::LEGEND_TRANSFERRED ||
        answer.purpose == Purpose::NAMES_SAVED) {
        protocol().goBack();
    }
}

// The keyboard is served before the box is fed, so on Select the typed text is already in place
// when the box handles the key. `feed` yields an answer only once the box has one; until then
// nothing is done.
void keyBox(int key, int slot) {
    if (firstBox().purpose() == Purpose::NAME_ENTRY) {
        serveKeyboard(key);
    }
    if (const std::optional<BoxAnswer> answer = firstBox().feed(key)) {
        actOnAnswer(*answer, slot);
    }
}

}  // namespace

void CScCommonUI::INIT_HANDLER_MYENTRY_CHANGE() {
    const Job job = currentJob();
    // Upgrading and signing a legend are about a player's own abilities, so their list asks
    // `seasonRowOf` for raw values. A plain swap in a season shows the adjusted ones.
    const bool transfers = job == Job::kUpgrade || job == Job::kLegend;
    int screenId = transfers ? MenuState::SEA_PLAYEY_UPGRADE : MenuState::MYENTRY_CHANGE;
    if (job == Job::kRename) {
        screenId = SCREEN_ID_NAME_EDITING;
    }
    openMatchScreen(screenId);
    openLineUp(protocol().m_userLineUp, m_mainGrid, kUserTeam, [transfers](int id) {
        return protocol().m_nMenuMode == MODE_SEASON ? seasonRowOf(id, transfers) : tableRowOf(id);
    });
    if (job == Job::kLegend) {
        firstBox().show(Purpose::LEGEND_INSTRUCTION, MSGBOX_OK,
                        "!CSelect the player to be substitued!Nwith the legendary player.!C");
    }
}

// Taking the key out of `m_nKey` makes sure it is handled once. The second box goes before the
// first and both go before the list, so the list gets no keys while a box is open.
void CScCommonUI::EVENT_HANDLER_MYENTRY_CHANGE() {
    // The name box takes digits as they are.
    const int typedKey = std::exchange(m_nKey, MC_KEY_NONE);
    const int key = CScMenuUtility::KeyMap(typedKey);
    if (secondBox().isOpen()) {
        secondBox().feed(key);
    } else if (firstBox().isOpen()) {
        keyBox(typedKey, m_mainGrid.item());
    } else if (key == MC_KEY_SELECT) {
        choosePlayer(m_mainGrid.item());
    } else if (key == MC_KEY_BACK) {
        stepBack();
    } else {
        scrollLineUp(protocol().m_userLineUp, m_mainGrid, key);
    }
}

// `row` counts from the top of the screen, not from the first slot; `drawLineUp` adds the scroll
// position.
void CScCommonUI::Native_Draw_MyEntryChange(int row) {
    drawLineUp(protocol().m_userLineUp, kUserTeam, row);
}
