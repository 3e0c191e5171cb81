#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "hollin/gamesys/draw/fill_polygon.h"
#include "hollin/gamesys/input/keymap.h"
#include "hollin/gamesys/singleton.h"
#include "hollin/menu/layout/digit_layout.h"
#include "hollin/menu/prematch/team_areas.h"
#include "hollin/platform/mc/frame_buffer.h"
#include "hollin/platform/runtime/geometry.h"

struct League;
struct TeamCardPlaces;
struct WorldCup;

enum BackgroundStyle : int {
    BACKGROUND_TILED = 0,
    BACKGROUND_STRIPED = 1,
    BACKGROUND_BLURRED = 2,  ///< What `CaptureThisScreenNBlur` has kept.
};

/// The palettes of the stadium picture.
enum StadiumLight : int {
    STADIUM_DAY = -1,
    STADIUM_TWILIGHT = 0,
    STADIUM_NIGHT = 1,
};

/// 0 to 23, in local time.
int GetCurrentHour();

/// The screens that several modes share, and the drawing helpers of every screen. Rectangles are
/// relative to the menu centre. Each screen has a source file of its own.
class CScCommonUI : public CGsSingleton<CScCommonUI> {
public:
    /// As the kind of `DrawFormation`. Any other is a formation's index plus 1.
    static constexpr int kTeamsFormation = 0;
    /// As the level of `DrawYearNumber`.
    static constexpr int kOpaqueYear = 15;

    CScCommonUI() { Initalize(); }
    ~CScCommonUI() { Release(); }

    void Initalize();
    void Release();

    // The cursor.
    static void ExSetPos(CGsKeymap* grid, int index) { grid->moveToItem(index); }
    /// Shakes the focused button, when the key is a direction or a digit that stands for one.
    static void SetDirection(int key);

    // The background.
    /// With the title and the soft keys that the screen has asked for in `CScProtocol`.
    void DrawBackGround(int style);
    /// Just the pictures of `BACKGROUND_TILED`.
    static void drawTiledBackdrop();
    /// Clears the screen to white with a grey line in every third row.
    static void drawStripes(Pixel16 grey);
    static void DrawBackBtn();
    void CaptureThisScreenNBlur();
    void DrawBlurScreen();
    void ReleaseScreenBlur();
    /// The help bar. The text is markup, and may be null.
    static void DrawBottomGradientText(const char* text);
    static void SetBottomPopAni(bool on);
    static TGXRECT _TRECT(TGXRECT rect);

    // Figures. A negative number shows as 0.
    /// The last three digits, in fixed cells about the rectangle's centre. Takes a `NumberStyle`.
    static void DrawNumber(TGXRECT rect, int style, int value);
    static void DrawImgNumberCenter(TGXRECT rect, int style, int value);
    /// Takes a `DigitSet`.
    static void DrawNumberPerfectCenter(TGXRECT rect, int set, int value);
    /// `level` is a blend level, and `dy` moves the digits down.
    static void DrawYearNumber(int year, int level, int dy);
    static void DrawFormation(TGXRECT rect, int kind, int team);
    /// The bar grows to its full width as `position` goes from 0 to `length`.
    static void Draw_StatBar(TGXRECT rect, int max, int value, int length, int position);
    /// Where the ability chart starts to grow from.
    void SetStatRect(int a, int b, int c, int d) { m_chartValues = {a, b, c, d}; }
    /// Moves the chart a step towards the values of its upper left, upper right, lower left and
    /// lower right corner.
    void DrawStatRect(TGXRECT rect, int a, int b, int c, int d, bool ease);
    /// Where the chart has got to.
    const std::array<int, 4>& chartValues() const { return m_chartValues; }
    /// In screen coordinates.
    void DrawFillPolygon(const int32_t* xs, const int32_t* ys, int count, uint32_t fill,
                         uint32_t outline);
    static int ConditionChecker(int condition);

    // Teams.
    static void DrawCountryWord(int team, TGXRECT rect);
    /// `length` and `position` are those of `Draw_StatBar`.
    static void Draw_TeamSelect_TeamInfo(const TeamCardPlaces& places, int length, int position,
                                         int team, bool away);
    /// The first five are boxes of `FigureArt::FRAME_TEAM_PANEL`; the bars take four in a row.
    static void MyCountryDraw(int statBox, int formationBox, int kitBox, int flagBox, int nameBox,
                              int length, int position, int team, bool away);

    // The careers' hubs.
    /// Takes a `StadiumLight`.
    static void DrawStadium(int variant);
    void DrawMylLockerBase();
    void DrawSeaLockerBase();

    // The season's shops, which it fills and whose keys it handles.
    void INIT_HANDLE_SEASON_SHOP();
    void DRAW_HANDLE_SEASON_SHOP();

    // The change of year, in both careers. It leaves by the back-stack when it is over.
    static void INIT_HANDLE_NEXT_YEAR();
    void DRAW_HANDLE_NEXT_YEAR();

    // Scrolling text.
    /// Lays the markup out into `CScProtocol::m_help`, scrolled to its top.
    static void SetHelpChar(const char* text);
    /// That text within its box, and the thumb of its scroll bar.
    static void drawHelpText();

    // The options; `GAME_SETUP` is their page in a match.
    /// For a screen that is entered, and whose only soft key is back.
    static void openSideScreen(int screenId);
    void INIT_HANDLE_MAIN_SETUP();
    void DRAW_HANDLE_MAIN_SETUP();
    void EVENT_HANDLE_MAIN_SETUP();
    void INIT_HANDLE_GAME_SETUP();
    void DRAW_HANDLE_GAME_SETUP();
    void EVENT_HANDLE_GAME_SETUP();

    // The help.
    void INIT_HANDLE_MAIN_HELP();
    void DRAW_HANDLE_MAIN_HELP();
    void EVENT_HANDLE_MAIN_HELP();
    /// `SetHelpChar`, and a row of `scroll` for each position of the text.
    static void layOutHelpPage(const char* text, CGsKeymap& scroll);
    void drawHelpPage(int headingFrame);

    // The choice of one team. The flags of `CScProtocol::m_nameEditing` say what for; with none of
    // them set it is for the cup.
    void INIT_HANDLE_MAIN_EDITPLAYER();
    void DRAW_HANDLE_MAIN_EDITPLAYER();
    void EVENT_HANDLE_MAIN_EDITPLAYER();
    TeamCursor teamCursor() const;
    /// The cell of an area's team, on the pre-match team selection and on this screen.
    static TGXRECT Draw_TeamSelect_GetFlagPos(int position);
    static TGXRECT MyFlagPos(int position);

    // How competitions count. A result that was not `played` is simulated.
    static int teamStrength(int team);
    static void GetComputerPoint(int teamA, int teamB, int& goalsA, int& goalsB);
    static void ChkLeaguePoint(int teamA, int teamB, int goalsA, int goalsB, League* league,
                               bool played);
    static void ChkCupPoint(int stage, int group, int slotA, int slotB, int goalsA, int goalsB,
                            WorldCup* cup, bool played);
    /// A draw sends `teamA` through.
    static void ChkWorldCupWinner(int stage, int teamA, int teamB, int goalsA, int goalsB,
                                  WorldCup* cup, int userTeam);
    /// Records the user's placing, in the mode that is being played.
    static void SetRank(int rank);
    /// Whether the career's team is out of the round that is being played.
    static bool MyRaceIsForceContinue();
    static int GetCupReward(int cup);
    /// The running cup's name, and then the suffix.
    static std::string MakeCupModeWord(const char* suffix);
    /// Chooses the two kits that clash least.
    static void UniSelecter(int userTeam, int opponent);

    // The way to a match: menu states 4 to 13. A draw handler takes the cursor's item, counted from
    // the first that is on the screen.
    /// Once a tick.
    void RunRace();
    void InitRace();
    void DrawRace();
    void EventRace();
    /// For a screen that is entered. Its left soft key is back, and its right one may select.
    static void openMatchScreen(int screenId, bool selects = true);
    void INIT_HANDLER_START();
    /// Sets the match up, reserves the menu state that follows it, and starts it.
    void GotoNextRace();
    /// Sets the tutorial up, and goes to the loading tip.
    void TutorialGameSetting();
    /// These put the best players of the user's squad into its eleven.
    static void MAKE_ENTRY_MyLeague();
    static void MAKE_ENTRY_Season();

    void INIT_HANDLER_TEAM_SELECT();
    void EVENT_HANDLER_TEAM_SELECT();
    void Native_Draw_TeamSelect(int cursor);
    /// Where a flag is tagged as that side's.
    static TGXRECT Draw_TeamSelect_GetFlagNamePos(int position, int side);

    void INIT_HANDLER_ACE_SELECT();
    void EVENT_HANDLER_ACE_SELECT();
    void Native_Draw_AceSelect(int ace);
    static TGXRECT Draw_AceSelect_GetCurPos(int ace);
    /// Whether the user owns him.
    static bool Draw_AceSelect_AceOpen(int ace);

    void INIT_HANDLER_RACE_INFO();
    void EVENT_HANDLER_RACE_INFO();
    void Native_Draw_RaceInfo(int item);
    void INIT_HANDLER_RACE_SETTING();
    void EVENT_HANDLER_RACE_SETTING();
    void Native_Draw_RaceSetting(int row);

    void INIT_HANDLER_MYENTRY_CHANGE();
    void EVENT_HANDLER_MYENTRY_CHANGE();
    void Native_Draw_MyEntryChange(int row);
    void INIT_HANDLER_OPPENTRY_INFO();
    void EVENT_HANDLER_OPPENTRY_INFO();
    void Native_Draw_OppEntryChange(int row);
    void INIT_HANDLE_MYTEAM_INFO();
    void EVENT_HANDLE_MYTEAM_INFO();
    void DRAW_HANDLE_MYTEAM_INFO(int row);
    /// A cell of the list; `column` is a `LineUpArt::Box`.
    static TGXRECT Draw_MyEntryChange_GetCurPos(int column, int row);
    static TGXRECT Draw_OppEntryInfo_GetCurPos(int column, int row);

    void INIT_HANDLER_STRATEGY_SETTING();
    void EVENT_HANDLER_STRATEGY_SETTING();
    void Native_Draw_StategySetting(int row);
    void INIT_HANDLE_STRATEGY_CHK();
    void EVENT_HANDLE_STRATEGY_CHK();
    void DRAW_HANDLE_STRATEGY_CHK(int row);

    CGsKeymap m_mainGrid;
    CGsKeymap m_secondGrid;
    int m_selectedItem = 0;    ///< The team's position in its area.
    bool m_slideLock = false;  ///< A pre-match screen is sliding, and takes no input.
    int m_nKey = 0;            ///< Of this tick; 0 when there is none, or once it is used.
    int m_keypadCounter = 0;   ///< Progress through the options screen's key sequence.

private:
    void openOptions(int rows);
    void placeTeamChoice(TeamCursor cursor);
    /// Moves the cursor to a touched flag. The key becomes select when it was there already.
    int followTouchedFlag(int key);
    /// Uses up the key of the tick, and gives what a digit stands for.
    int takeKey();

    std::array<int, 4> m_chartValues{};
    std::vector<Pixel16> m_capturedScreen;
    std::vector<Pixel16> m_tiledBackdrop;  ///< Painted once, since it never changes.
    CBBGFillPolygon m_polygon;
};
