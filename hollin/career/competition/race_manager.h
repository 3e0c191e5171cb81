// The competitions behind the before-a-match screens of my league, the season and the cup mode.
//
// A mode binds the manager to the league or the cup of its save block. Before a match it calls
// `SettingStage` and `Init` and then hands over its input and drawing; after one,
// `recordUserMatch`.
#pragma once

#include <optional>
#include <vector>

#include "hollin/career/competition/fixtures.h"
#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/input/keymap.h"
#include "hollin/platform/mc/key_codes.h"

struct BoxAnswer;

enum eRaceScreen : int {
    LEAGUE_TABLE_1 = 0,
    FREE = 1,  ///< A friendly.
    CHAMPION = 2,
    WORLDCUP1 = 3,  ///< The qualifiers, the final qualifiers and the group stage.
    WORLDCUP2 = 4,
    WORLDCUP3 = 5,
    WORLDCUPMAIN = 6,
};

enum eTableFigure : int {
    FIGURE_POINTS = 0,
    FIGURE_WINS = 1,
    FIGURE_DRAWS = 2,
    FIGURE_LOSSES = 3,
    FIGURE_GOALS_FOR = 4,
    FIGURE_GOALS_AGAINST = 5,
    FIGURE_COUNT = 6,
};

/// Two teams that have yet to meet; the higher-placed or the upper one first.
struct Tie {
    int first = 0;
    int second = 0;

    bool involves(int team) const { return first == team || second == team; }
    int other(int team) const { return first == team ? second : first; }
};

class CScRaceMgr {
public:
    using SaveFunction = void (CScSaveMgr::*)();
    /// As the year of the cup mode.
    static constexpr int kNoYear = -1;

    void SettingClass(SaveFunction save, League* league, int year, int matchday, int userTeam);
    void SettingClass(SaveFunction save, WorldCup* cup, int year, int matchday, int userTeam);
    /// `SettingClass` with this year's competition of the mode chosen in the main menu.
    void bindCurrentMode();

    /// Makes the draw that is due on this matchday, once, chooses the screen, and saves.
    void SettingStage();
    void Init();
    void Event(int key);
    void Draw();
    /// Enters the match just played, and simulates the rest of its matchday. It does not save the
    /// mode's block, nor move the matchday on.
    void recordUserMatch();

    eRaceScreen screen() const { return m_screen; }

    void SortLeague();
    void SortWorldCup(int stage);
    /// Whether row `a` must stand below row `b`.
    static bool cmp(const char* codeA, const char* codeB, const TeamRaceBase* a,
                    const TeamRaceBase* b);
    void ChkLeagueRank() const;
    void ChkWorldCupRank() const {}
    /// By position and `eTableFigure`; -1 for what does not exist.
    int GetLeagueTable1StatValue(int position, int figure) const;
    int GetWorldCupTableStatValue(int screen, int group, int position, int figure) const;

    /// A pot of teams from `size` ids, mostly the strong ones, and never the user's.
    void GetRandomNSwap(int* out, int count, int first, int size) const;
    static int GetWorldWinner(int a, int b);

private:
    /// In place of a key, when the next match between computer teams is due.
    static constexpr int kAdvanceKey = 1234;

    static int mode();
    static bool inCareer();
    void save() const { (CScSaveMgr::instance().*m_save)(); }
    int groupDay() const;

    // Draws.
    void setLeagueStage();
    void setInternationalStage();
    void setCupModeStage();
    void drawLeague();
    void beginChampionship();
    void drawQualifiers();
    void drawFinalQualifiers();
    void drawInternationalGroups();
    void drawInternationalKnockOut();
    void drawCupGroups();
    void drawCupKnockOut();
    void beginGroups(eCupStage stage, const std::vector<int>& teams);
    void beginKnockOut(const std::vector<int>& teams);
    std::vector<std::vector<int>> drawPots() const;
    void SetWorldCupFail();

    // Preparing the user's match.
    void LeagueRaceSetting();
    void FreeRaceSetting();
    void CupRaceSetting();
    void WorldCupRaceSetting(int userTeam, int opponent);
    void ChampionRaceSetting(int a, int b);
    int drawFriendlyOpponent() const;
    void setTeams(int opponent) const;
    static void AceRandomSelects();
    static void SettingMyLeagueChar();
    void goToMatch() const;

    // Results.
    void recordLeagueDay(int scored, int conceded);
    void recordGroupDay(int scored, int conceded);
    void recordPlayOff(bool won);

    // Play-offs and knock-outs.
    /// Null once the champion is known.
    int32_t* openPlayOff(Tie& tie) const;
    void playNextPlayOff();
    void announceLeagueOutcome() const;
    void answerLeagueOutcome(BoxAnswer answer) const;
    void completeRound();
    std::optional<Tie> nextKnockOutTie(int& match) const;
    void playNextKnockOut();
    void announceCupOutcome() const;
    void answerCupOutcome(BoxAnswer answer) const;
    void endCupMode(bool won) const;
    void SETENDWORDCUP() const;
    /// True for select, and for the advance code that an idle tick gets now and then.
    bool takesNextMatch();

    // Screens.
    void INIT_HANDLE_LEAGUE_TABLE_1();
    void EVENT_HANDLE_LEAGUE_TABLE_1();
    void DRAW_HANDLE_LEAGUE_TABLE_1();
    void INIT_HANDLE_FREE();
    void EVENT_HANDLE_FREE();
    void DRAW_HANDLE_FREE();
    void INIT_HANDLE_CHAMPION();
    void EVENT_HANDLE_CHAMPION();
    void DRAW_HANDLE_CHAMPION();
    void INIT_HANDLE_WORLDCUP1() { initGroups(CUP_STAGE_QUALIFIERS); }
    void EVENT_HANDLE_WORLDCUP1() { keyGroups(); }
    void DRAW_HANDLE_WORLDCUP1() { showGroups(CUP_STAGE_QUALIFIERS); }
    void INIT_HANDLE_WORLDCUP2() { initGroups(CUP_STAGE_FINAL_QUALIFIERS); }
    void EVENT_HANDLE_WORLDCUP2() { keyGroups(); }
    void DRAW_HANDLE_WORLDCUP2() { showGroups(CUP_STAGE_FINAL_QUALIFIERS); }
    void INIT_HANDLE_WORLDCUP3() { initGroups(CUP_STAGE_GROUPS); }
    void EVENT_HANDLE_WORLDCUP3() { keyGroups(); }
    void DRAW_HANDLE_WORLDCUP3() { showGroups(CUP_STAGE_GROUPS); }
    void INIT_HANDLE_WORLDCUPMAIN();
    void EVENT_HANDLE_WORLDCUPMAIN();
    void DRAW_HANDLE_WORLDCUPMAIN();
    void initGroups(eCupStage stage);
    void keyGroups();
    void showGroups(eCupStage stage);
    void mountPager();
    void showCalendar() const;
    void showFixtures() const;
    /// `figureAt` takes a position and an `eTableFigure`.
    template <class TeamAt, class FigureAt>
    void showStandings(int layoutFrame, int rows, TeamAt teamAt, FigureAt figureAt) const;

    struct Handlers;
    const Handlers& handlers() const;

    eRaceScreen m_screen = LEAGUE_TABLE_1;
    int m_key = MC_KEY_NONE;
    CGsKeymap m_cursor;
    CGsKeymap m_pager;  ///< Its column is the middle one of the three figures that a table shows.
    SaveFunction m_save = nullptr;
    League* m_league = nullptr;  ///< One of these two is bound.
    WorldCup* m_cup = nullptr;
    int m_year = 0;
    int m_matchday = 0;
    int m_userTeam = 0;
    bool m_showsFixtures = false;
    bool m_follow = false;  ///< The bracket's cursor goes to each match as it is decided.
};
