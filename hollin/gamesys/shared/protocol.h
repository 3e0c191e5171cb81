#pragma once

#include "hollin/gamesys/shared/back_stack.h"
#include "hollin/gamesys/shared/help_layout.h"
#include "hollin/gamesys/shared/line_up_view.h"
#include "hollin/gamesys/shared/online_status.h"
#include "hollin/gamesys/shared/player_upgrade.h"
#include "hollin/gamesys/shared/pre_match_area.h"
#include "hollin/gamesys/shared/pre_match_screens.h"
#include "hollin/gamesys/shared/result_records.h"
#include "hollin/gamesys/shared/season_screens.h"
#include "hollin/gamesys/singleton.h"

/// What the team selection remembers while it serves name editing and the careers' choice of team.
struct NameEditing {
    static constexpr int kNone = -1;

    bool entered = false;  ///< Through the main menu's entry.
    bool namesChanged = false;
    int team = 0;
    int player = 0;
    int lastArea = 0;
    int lastPosition = 0;
    bool myLeagueCountrySelect = false;
    bool seasonCountrySelect = false;
};

/// Where the career's event script stands.
struct EventProgress {
    bool running = false;
    int scriptRow = 0;
    bool yearEnd = false;  ///< The script is the one that closes a year.
};

/// What menu screens, sub-menus, message boxes and the online client hand to one another. It lives
/// from start to stop, through every match; nothing of it is saved.
class CScProtocol : public CGsSingleton<CScProtocol> {
public:
    static constexpr int kNoSession = -1;

    CScProtocol() { Initialize(); }

    void Initialize();
    void Release() { m_stack.clear(); }

    BackStack* GetStack() { return &m_stack; }
    bool isGoingBack() const { return m_stack.goingBack; }
    /// Reserves a menu state from which the back key returns to the current one.
    void goForward(int state);
    /// Reserves the state that was pushed last. With an empty stack the screen stays.
    void goBack();

    /// For a screen that is entered.
    void restartAnimations();
    /// After each input step of a screen.
    void advanceAnimations();
    void showSoftKeys(bool left, bool right);

    int m_nMusicFrames = 0;   ///< For which the music playing has been asked for again.
    int m_nMusicWait = 0;     ///< Consecutive frames for which another has been asked for.
    int m_nMusicId = 0;       ///< The menu music playing, or `SOUND_NONE`.
    int m_nMusicPending = 0;  ///< Asked for, and not yet started.

    int m_nFrameCount = 0;
    int m_selectionAnimation = 0;  ///< Screens also restart it when their selection changes.
    int m_screenAnimation = 0;

    bool m_bSubListScroll = false;
    int m_nSubListScrollStep = 0;
    int m_nSubListScrollDown = 0;  ///< 1 while the main menu's list of modes scrolls down.
    int m_nMainMenuSel = 0;
    int m_nMenuMode = MODE_NAME_EDITING;
    int m_nSubMenuId = 0;  ///< The factory id of the sub-menu created last.

    bool m_bLeftSoftKey = false;   ///< Back.
    bool m_bRightSoftKey = false;  ///< Select.
    int m_firstCentreIcon = 0;     ///< The centre soft key shows while either icon is 1 or 2.
    int m_secondCentreIcon = 0;
    int m_nSoftKeyScreen = 0;  ///< Picks the title and the soft-key row; mostly a menu state.

    /// Why the message box of each layer was opened, for whoever reads its answer.
    int m_nPopupPurpose = 0;
    int m_nPopupPurpose2 = 0;

    /// The help bar holds its text back while it pops in.
    bool m_bottomPopping = false;
    int16_t m_bottomPopValue = 0;

    int m_sessionValue = kNoSession;  ///< The online client's.

    PreMatchArea m_preMatch;
    NameEditing m_nameEditing;
    int m_teamArea = 0;       ///< Whose flags a team selection shows,
    int m_firstTeamArea = 0;  ///< and the first of those that it offers.
    LineUpView m_userLineUp;  ///< Of the screen that changes the user's line-up.
    LineUpView m_opponentLineUp;
    LineUpView m_myTeamLineUp;  ///< The created player's team, which the user cannot change.
    PreMatchScreens m_preMatchScreens;
    LegendChoice m_legendChoice;
    Tag_Sea_PlayerUp m_playerUp;
    HelpLayout m_help;
    ResultRecords m_results;
    SeasonShopList m_seasonShop;
    EventProgress m_event;
    OnlineStatus m_online;

private:
    BackStack m_stack;
};
