// The season: the user manages a team, chosen by its country, year after year.
#pragma once

#include <memory>
#include <string>

#include "hollin/career/competition/race_manager.h"
#include "hollin/career/events/event_manager.h"
#include "hollin/career/hub/action_scene.h"
#include "hollin/career/mode_menu.h"
#include "hollin/career/records/record_table.h"
#include "hollin/platform/runtime/geometry.h"

/// What the locker remembers while the user visits the line-up and the other screens, which
/// outlive the sub-menu object.
struct SeasonHub {
    static constexpr int kNoTarget = -1;
    static constexpr int kButtonFrames = 15;
    /// The frames in which an opening sub-list slides from its button to its place.
    static constexpr int kSlideFrames = 6;
    /// By main button: team, training, shop (which has a box instead) and activities.
    static constexpr std::array<int, 4> kSubListSizes = {4, 4, 0, 5};

    bool subListOpen = false;
    int lastMain = 0;
    int lastSub = 0;
    int firstSub = 0;    ///< The first sub-button of the window.
    int mainCursor = 0;  ///< Where the main buttons' cursor stands.

    bool sceneRunning = false;
    ActionScene scene;
    int sceneCounter = 0;  ///< Up to `kSceneFrames`.

    struct ButtonAnimation {
        bool running = false;
        int counter = 0;
        int length = kButtonFrames;
        int target = kNoTarget;  ///< The main button that opens, or `kNoTarget` for closing.
        TGXRECT targetRect{};
    } buttons;

    /// The team-information screen tells each penalty once a visit.
    struct Told {
        bool teamwork = false;
        bool morale = false;
        bool cold = false;
        bool foodPoisoning = false;
        bool injury = false;
    } told;
};

SeasonHub& seasonHub();

/// Items of the team-information grid.
struct SeasonItemList {
    std::array<ListedItem, 10> entries;
};
SeasonItemList& seasonItemList();

/// Teamwork, as a percent of the abilities, that leaves them as they are.
inline constexpr int kNeutralTeamwork = 100;

/// Tells how far teamwork changes the abilities; nothing is shown at `kNeutralTeamwork`.
void showTeamworkNotice(int teamwork);

class CScMenuSeason : public ModeMenu {
public:
    /// Main buttons of the locker.
    enum LockerButton : int {
        BUTTON_TEAM = 0,
        BUTTON_TRAINING = 1,
        BUTTON_SHOP = 2,
        BUTTON_ACTIVITIES = 3,
        BUTTON_LEGENDS = 4,
        BUTTON_MATCH = 5,
        LOCKER_BUTTON_COUNT = 6,
    };
    /// The activities' sub-button that is the hospital.
    static constexpr int kHospital = 4;

    CScMenuSeason();

    void InitProcess() override;
    void DrawProcess() override;
    void EventProcess() override;
    void EndProcess() override;

    /// Remembers morale and the teamwork in effect, against which the locker tells of changes.
    void LoadPreValue();
    /// The script row of an ending that the year's end has brought, or `kNoEnding`.
    static int ENDING_CHECKER();
    /// The ending that a long run of ailing matches brings, or `kNoEnding`.
    static int BadEndingChecker();

    // The match and what comes of it.
    static void GetReturnData(CScRaceMgr& race);
    static void Record(int scored, int conceded);
    /// Fills the judgement's figures and its comment, and applies them.
    static void MakeJudgeChar(std::string& first, std::string& second);
    /// -999 for an unknown kind.
    static int GetTeamInfo(int year, int kind);
    static int GetPlayerInfo(int entry, int kind);

    /// The hospital's report for what `treated` holds of `eAilmentBit`s.
    static std::string MAKE_HOSPITAL_WORD(int treated);
    /// Appends the entry's name and description, if it has an item.
    static void GET_ITEM_TIP_STRING(std::string& text, int entry);

    static void SetLockerButtonAni(int target);

private:
    void handleInput() override;

    static void INIT_HANDLE_SEA_NEW();
    static void INIT_HANDLE_SEA_CONTINUE();
    static void INIT_HANDLE_SEA_COUNTRY_SELECT();
    void EVENT_HANDLE_SEA_COUNTRY_SELECT();
    void INIT_HANDLE_SEA_EVENTSCRIPT();

    void INIT_HANDLE_SEA_LOCKER();
    void EVENT_HANDLE_SEA_LOCKER();
    void DRAW_HANDLE_SEA_LOCKER();
    void takeLockerInput();
    bool lockerWaits();
    void answerLockerBox(int purpose, int result);
    bool tellMoraleChange();
    bool tellTeamworkChange();
    void runScene();
    void keySubList();
    void keyMainButtons();
    void openSubList(int button);
    void chooseTeamScreen(int sub);
    void chooseTraining(int kind);
    void chooseActivity(int kind);
    void finishAction(int purpose);
    void DrawLockerbuttonAni();
    void drawLockerButtons();
    void drawSubList(int left);
    void drawOffice() const;
    void drawScene() const;

    void INIT_HANDLE_SEA_PRE_RACE();
    void INIT_HANDLE_SEA_DIRECTOR_JUDGE();
    void EVENT_HANDLE_SEA_DIRECTOR_JUDGE();
    void DRAW_HANDLE_SEA_DIRECTOR_JUDGE() const;

    void INIT_HANDLE_SEA_MONEYITEM();
    void INIT_HANDLE_SEA_GPOINTITEAM();
    void EVENT_HANDLE_SEA_MONEYITEM() { keyShop(); }
    void EVENT_HANDLE_SEA_GPOINTITEAM() { keyShop(); }
    // Both shops are laid out and drawn by the common screens.
    static void DRAW_HANDLE_SEA_MONEYITEM();
    static void DRAW_HANDLE_SEA_GPOINTITEAM();
    void keyShop();
    void buyMoneyItem(const ShopEntry& entry);
    void buyGPointItem(const ShopEntry& entry, int index);

    void INIT_HANDLE_SEA_BUYPLAYER();
    void EVENT_HANDLE_SEA_BUYPLAYER();
    void DRAW_HANDLE_SEA_BUYPLAYER() const;
    void chooseLegend(int row) const;
    static TGXRECT Draw_BuyPlayer_GetCurPos(int box, int line);

    void INIT_HANDLE_SEA_TEAMINFO();
    void EVENT_HANDLE_SEA_TEAMINFO();
    void DRAW_HANDLE_SEA_TEAMINFO() const;
    static void LowChecker();
    void INIT_HANDLE_SEA_TEAMRECORD();
    void INIT_HANDLE_SEA_TEAMPLAYERRECORD();
    void EVENT_HANDLE_SEA_TEAMRECORD();
    void EVENT_HANDLE_SEA_TEAMPLAYERRECORD();
    void DRAW_HANDLE_SEA_TEAMRECORD() const;
    void DRAW_HANDLE_SEA_TEAMPLAYERRECORD() const;

    CGsKeymap m_mainGrid;
    CGsKeymap m_secondGrid;
    std::unique_ptr<CScEventMgr> m_events;
    std::unique_ptr<CScRaceMgr> m_race;
    int m_lastMorale = 0;
    int m_lastTeamwork = 0;
    int m_legendRows = 0;
    int m_firstLegend = 0;
    RecordTable m_records;
};

/// Puts the season's squad into the user's side of the pre-match area, for the line-up screen.
void prepareSquadLineUp();
