/*
 * Starts a game mode from the main menu, with or without questions on the way. chooseMode either
 * enters the mode directly or opens a box, and the player's answer comes back later through
 * answerMainMenuBox, which tells the questions apart by their purpose alone. One table describes
 * the modes with a saved career, and both halves work from it. Each check for a career reads the
 * file into the shared save manager again. The tutorial's offer and reward are remembered as flags
 * in the option block, which is written after each change.
 */
#include "hollin/menu/state/mode_entry.h"

#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/gamesys/sound/sound.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/state/menu_ring.h"
#include "hollin/menu/ui/transitions.h"
#include "hollin/platform/mc/kernel.h"
#include "hollin/platform/mc/key_codes.h"

namespace {

// The text of the offer in offerTutorial names the same 300 points, so the two must change
// together.
constexpr int kTutorialReward = 300;

/// A mode whose progress is kept in a file, and can be continued.
struct SavedMode {
    MenuMode mode;
    const char* file;
    // Reads the file into the save manager's block as a side effect, then tells whether a career
    // has begun in it.
    bool (*loadIsStarted)(CScSaveMgr&);
    MenuState::Id newState;
    MenuState::Id continueState;
    Purpose::MainMenu newOrContinue;
    Purpose::MainMenu overwrite;
    // Yes to this box starts a new game, just as it does for the overwrite box.
    Purpose::MainMenu noData;
    const char* question;

    bool hasFile() const { return CScSaveMgr::ExistFile(file); }
    // A file alone is not enough, as it may hold no started career. The file is tested first, so
    // the loader runs only when there is one.
    bool canContinue() const { return hasFile() && loadIsStarted(CScSaveMgr::instance()); }
};

bool loadMyLeague(CScSaveMgr& saves) {
    saves.LoadMyLeague();
    return saves.m_myLeague.playerCreated != 0;
}

bool loadSeason(CScSaveMgr& saves) {
    saves.LoadSeason();
    return saves.m_season.active != 0;
}

bool loadCup(CScSaveMgr& saves) {
    saves.LoadCup();
    return saves.m_cup.started == 1;
}

// The purposes must differ from row to row, because answerMainMenuBox offers an answer to every
// row in turn.
constexpr SavedMode kSavedModes[] = {
    {MODE_MY_LEAGUE, kMyLeagueFile, loadMyLeague, MenuState::MYL_NEW, MenuState::MYL_CONTINUE,
     Purpose::MY_LEAGUE_NEW_OR_CONTINUE, Purpose::MY_LEAGUE_OVERWRITE, Purpose::MY_LEAGUE_NO_DATA,
     "!CMy league will commence.!NPlease make your selection."},
    {MODE_SEASON, kSeasonFile, loadSeason, MenuState::SEA_NEW, MenuState::SEA_CONTINUE,
     Purpose::SEASON_NEW_OR_CONTINUE, Purpose::SEASON_OVERWRITE, Purpose::SEASON_NO_DATA,
     "!CThe season mode will commence.!NPlease make your selection."},
    {MODE_CUP, kCupFile, loadCup, MenuState::CUP_NEW, MenuState::CUP_CONTINUE,
     Purpose::CUP_NEW_OR_CONTINUE, Purpose::CUP_OVERWRITE, Purpose::CUP_NO_DATA,
     "!CThe cup mode will commence.!NPlease make your selection."},
};

// Null for a mode that has no career to continue, such as MODE_MISSION.
const SavedMode* savedModeOf(int mode) {
    for (const SavedMode& saved : kSavedModes) {
        if (saved.mode == mode) {
            return &saved;
        }
    }
    return nullptr;
}

// The last step of every way into a mode. The key is cleared so that the press which confirmed the
// choice is not used again by the shared screens.
void enterMode(int mode, MenuState::Id state) {
    CScProtocol& protocol = CScProtocol::instance();
    protocol.m_nMainMenuSel = MAIN_ITEM_MODES;
    protocol.m_nMenuMode = mode;
    protocol.goForward(state);
    CScCommonUI::instance().m_nKey = MC_KEY_NONE;
    CScreenMng::instance().fadeOut();
}

// A started career is continued here without a question, which is what repeating the last mode
// relies on.
MenuState::Id entryStateOf(int mode) {
    if (const SavedMode* saved = savedModeOf(mode)) {
        return saved->canContinue() ? saved->continueState : saved->newState;
    }
    return mode == MODE_MISSION ? MenuState::DRA_START : MenuState::START;
}

void enterWithoutAsking(int mode) {
    CScProtocol::instance().m_preMatch.mode = static_cast<int8_t>(mode);
    enterMode(mode, entryStateOf(mode));
}

void askToOverwrite(const SavedMode& saved) {
    firstBox().show(
        saved.overwrite, MSGBOX_YESNO,
        "!CWould you like to start a new game?!C!N!cFF001EThe existing data will be overwritten.");
}

// Asks once more only when there is a career to lose; otherwise it enters at once.
void startNew(const SavedMode& saved) {
    if (saved.canContinue()) {
        askToOverwrite(saved);
    } else {
        enterMode(saved.mode, saved.newState);
    }
}

// A season file without an active season leads to the overwrite question, since a file is there to
// be replaced. The other modes report no data in that case. Yes to either box starts a new game.
void continueSaved(const SavedMode& saved) {
    if (saved.canContinue()) {
        enterMode(saved.mode, saved.continueState);
    } else if (saved.mode == MODE_SEASON && saved.hasFile()) {
        askToOverwrite(saved);
    } else {
        firstBox().show(saved.noData, MSGBOX_YESNO,
                        "!CNo existing data.!C!NWould you like to start a new game?");
    }
}

// In the two-way box yes stands for a new game and no for continuing. A new game over an old
// career thus takes two answers: yes here opens the overwrite box, and yes there reaches enterMode
// with newState.
void answerForMode(const SavedMode& saved, BoxAnswer answer) {
    if (answer.purpose == saved.newOrContinue) {
        if (answer.yes()) {
            // No is tested by name, so a box closed with some other result does nothing.
            startNew(saved);
        } else if (answer.result == MSGBOX_RESULT_NO) {
            continueSaved(saved);
        }
    } else if ((answer.purpose == saved.overwrite || answer.purpose == saved.noData) &&
               answer.yes()) {
        enterMode(saved.mode, saved.newState);
    }
}

// Every answer but yes counts as declining and shows where the tutorial can be found later.
void answerTutorialOffer(BoxAnswer answer) {
    if (answer.yes()) {
        CScCommonUI::instance().TutorialGameSetting();
    } else {
        firstBox().show(Purpose::TUTORIAL_DECLINED, MSGBOX_OK,
                        "!C!c000000You can replay at [!cB60000OPTIONS>TUTORIAL!c000000]");
    }
}

void answerExitQuestion(BoxAnswer answer) {
    if (answer.yes()) {
        CGsSound::instance().Stop();
        CGsSound::instance().ForcedStopBGM();
        MC_knlExit(0);
    }
}

}  // namespace

void chooseMode(int entry) {
    // The option block counts the modes in the list's order, but from 0.
    CScSaveMgr& saves = CScSaveMgr::instance();
    // Exhibition is stored as 0, so adding MODE_EXHIBITION turns the stored number back into a
    // mode. Nothing is saved, as the last mode stays the same.
    if (entry == kLastModeAgain) {
        enterWithoutAsking(MODE_EXHIBITION + saves.m_option.lastMode);
        return;
    }
    // Stored before any question is asked, so the choice is remembered even if the player then
    // backs out of the box.
    saves.m_option.lastMode = static_cast<eLastMode>(entry - MODE_EXHIBITION);
    saves.SaveOption();

    if (entry == MODE_MISSION) {
        CSStatic::SGameDataSet.mission.played = false;
    }
    // Without a started career there is nothing to ask, and enterWithoutAsking picks the new state
    // for a saved mode.
    if (const SavedMode* saved = savedModeOf(entry); saved && saved->canContinue()) {
        firstBox().show(saved->newOrContinue, MSGBOX_CHOICE2, saved->question);
    } else {
        enterWithoutAsking(entry);
    }
}

bool offerTutorial() {
    CScSaveMgr& saves = CScSaveMgr::instance();
    if ((saves.m_option.tutorialFlags & TUTORIAL_OFFERED) != 0) {
        return false;
    }
    firstBox().show(Purpose::TUTORIAL_OFFER, MSGBOX_YESNO,
                    "!CWould you like a tutorial?!C!N(300 bonus G Points)");
    // Set when the box opens and not when it is answered, so the offer is not repeated whatever
    // the answer.
    saves.m_option.tutorialFlags |= TUTORIAL_OFFERED;
    saves.SaveOption();
    return true;
}

void rewardTutorial() {
    CScSaveMgr& saves = CScSaveMgr::instance();
    // The flags must equal the offered bit exactly. Once the rewarded bit is added the comparison
    // fails, which prevents a second payment.
    if (saves.m_option.tutorialFlags == TUTORIAL_OFFERED &&
        CSStatic::SGameReturnSet.tutorialCompleted) {
        // The flag and the points go out in the same save, so the file does not get one without
        // the other.
        saves.m_option.tutorialFlags |= TUTORIAL_REWARDED;
        saves.m_option.gPoints += kTutorialReward;
        saves.SaveOption();
    }
}

void answerMainMenuBox(BoxAnswer answer) {
    switch (answer.purpose) {
        case Purpose::TUTORIAL_OFFER:
            answerTutorialOffer(answer);
            break;
        case Purpose::FIRST_EXIT_QUESTION:
        case Purpose::SECOND_EXIT_QUESTION:
            answerExitQuestion(answer);
            break;
        default:
            // At most the row that owns the purpose reacts. A purpose that no row holds, such as
            // TUTORIAL_DECLINED, passes through without effect.
            for (const SavedMode& saved : kSavedModes) {
                answerForMode(saved, answer);
            }
            break;
    }
}
