// My league: the career of one created footballer, from his creation through up to thirteen years
// of matches, trainings, activities, shops and events, to one of its endings.
//
// Everything that lasts lives in the save manager's my-league block, which is saved as soon as it
// changes; the sub-menu keeps only what a screen shows while it is up.
#pragma once

#include <memory>
#include <string>

#include "hollin/career/competition/race_manager.h"
#include "hollin/career/events/event_manager.h"
#include "hollin/career/hub/action_scene.h"
#include "hollin/career/mode_menu.h"
#include "hollin/career/records/record_table.h"
#include "hollin/gamesys/input/keymap.h"
#include "hollin/platform/runtime/geometry.h"

class CScPlayerImg;
class MenuLayout;
struct MyLeaguePlayer;

/// The hub's menu: four top buttons that open sub-buttons, and the match.
enum eHubButton : int {
    HUB_INFORMATION = 0,
    HUB_TRAINING = 1,
    HUB_SHOPS = 2,
    HUB_ACTIVITIES = 3,
    HUB_MATCH = 4,
    HUB_BUTTON_COUNT = 5,
};

inline constexpr int nSubButtonCnt[HUB_MATCH] = {3, 5, 3, 6};

/// The wear shop sells this many items of each kind; an item's id is its kind times this, plus
/// its place in the kind.
inline constexpr int kWearPerKind = 12;
/// The wear shop shows this many items of a kind at a time.
inline constexpr int kVisibleWear = 5;

enum eTrainingChoice : int {
    TRAIN_KICKING = 0,
    TRAIN_SPEED = 1,
    TRAIN_TECHNIQUE = 2,
    TRAIN_STAMINA = 3,
    TRAIN_SUPER_SHOT = 4,
};

enum eActivity : int {
    ACTIVITY_FAN_MEETING = 0,
    ACTIVITY_DAY_OFF = 1,
    ACTIVITY_FOOTBALL_SCHOOL = 2,
    ACTIVITY_ADVERTISEMENT = 3,
    ACTIVITY_TELEVISION = 4,
    ACTIVITY_HOSPITAL_VISIT = 5,
};

/// The groups of the belongings screen, in the order of its touch list.
enum BelongingGroup : int {
    GROUP_TRAINING_EQUIPMENT = 0,
    GROUP_PERMANENT_ITEMS = 1,
    GROUP_PLUS_SKILLS = 2,
    GROUP_MINUS_SKILLS = 3,
};

/// The comparators of the nickname table's conditions. Any other number never holds.
enum eComparator : int {
    COMPARE_EQUAL = 0,
    COMPARE_GREATER = 1,
    COMPARE_LESS = 2,
    COMPARE_AT_LEAST = 3,
    COMPARE_AT_MOST = 4,
};

/// The tiled background, the two panels and the layout's own frame, under a screen of the
/// creation, information or shops.
void drawScreenPanels(const MenuLayout& layout);

/// The four abilities in table order, as a chart with their figures, centred in `place`.
void drawAbilityChart(TGXRECT place, const std::array<int, 4>& abilities);

/// The abilities, in table order, with which a footballer of that type starts.
std::array<int, 4> startingAbilities(int type);

/// Sparkles about the portrait's feet now and then, while he wears a charm.
void emitCharmAura(TGXRECT place);

/// The morale bands of the hub's warning: 0 above 60, then 41-60, 21-40 and 0-20; -1 below 0.
int moraleBand(int morale);

class CScMenuMyLeague : public ModeMenu {
public:
    CScMenuMyLeague();
    ~CScMenuMyLeague() override;
    CScMenuMyLeague(const CScMenuMyLeague&) = delete;
    CScMenuMyLeague& operator=(const CScMenuMyLeague&) = delete;

    void InitProcess() override;
    void DrawProcess() override;
    void EventProcess() override;
    void EndProcess() override;

    // What a match leaves behind.
    void GetReturnData();
    static void Record();
    /// The manager's score of the created player's last match.
    static int GetMyScore();
    /// Fills the judgement record; `first` stays empty and `second` takes the comment.
    static void MakeJudgeChar(std::string& first, std::string& second);
    /// The ending that the year just finished has earned, or `kNoEnding`.
    static int ENDING_CHECKER();
    static int BadEndingChecker();
    void LoadPreValue();
    static void EventJudge() {}
    static int Checker(int value, int comparator, int target);

    // The hub's actions.
    void TrainningSetting();
    void EventSetting();
    int NickNameMaker();
    int SkillGetter();
    static std::string MAKE_HOSPITAL_WORD(int cured);

    // The record screens' figures, each at most 999.
    static int GetMyInfo(int year, int column);
    static int GetTeamInfo(int year, int column);
    /// `key` is a group kind times 65,536 plus a slot.
    static void GET_ITEMNSKILL_TIP_STRING(std::string& text, int key);

    enum eItemGroupKind : int {
        TIP_TRAINING_EQUIPMENT = 1,
        TIP_PERMANENT_ITEM = 2,
        TIP_PLUS_SKILL = 4,
        TIP_MINUS_SKILL = 8,
    };

private:
    /// The hub between two screens: which sub-menu was open, and the action that is on.
    struct Hub {
        bool subMenuOpen = false;
        int top = 0;
        int sub = 0;
        int firstVisible = 0;
        bool actionRunning = false;
        int actionFrames = 0;
        ActionScene scene;
        int superShotRemaining = 0;
        int superShot = 0;
        /// The top button that slides to the title, or -1 while the sub-menu closes.
        struct Slide {
            bool running = false;
            int frames = 0;
            int speed = 0;
            int target = -1;
            TGXRECT rect{};
            int passes = 0;
        } slide;
    };

    struct WearShop {
        int kind = 0;
        int firstVisible = 0;
        std::array<int, 4> preview{};  ///< By kind: the look that the portrait shows.
    };

    /// A shop's goods, as its list shows them.
    struct Goods {
        int id = -1;
        std::string name;
        std::string description;
        int price = 0;  ///< Thousands, or G points in the consumables shop.
        std::string priceText;
        std::array<int, 4> raises{};  ///< In table order.
        int moraleRaise = 0;
        int popularity = 0;  ///< Needed to buy it.
        bool available = true;
        std::string lockText;
    };

    struct InfoCard {
        std::array<bool, 5> warned{};
    };

    struct Belongings {
        int group = GROUP_TRAINING_EQUIPMENT;  ///< A `BelongingGroup`.
        int slot = 0;
        bool inSkills = false;  ///< Which of the two grids has the cursor.
    };

    void handleInput() override;

    // The career's loop.
    static void INIT_HANDLE_MYL_NEW();
    static void INIT_HANDLE_MYL_CONTINUE();
    void INIT_HANDLE_MYL_COUNTRY_SELECT();
    static void EVENT_HANDLE_MYL_COUNTRY_SELECT();
    static void DRAW_HANDLE_MYL_COUNTRY_SELECT();
    void INIT_HANDLE_MYL_EVENTSCRIPT();
    void EVENT_HANDLE_MYL_EVENTSCRIPT() { m_events.handleInput(m_key); }
    void DRAW_HANDLE_MYL_EVENTSCRIPT() { m_events.drawScreen(); }
    void INIT_HANDLE_MYL_PRE_RACE();
    void INIT_HANDLE_MYL_DIRECTOR_JUDGE();
    void EVENT_HANDLE_MYL_DIRECTOR_JUDGE();
    void DRAW_HANDLE_MYL_DIRECTOR_JUDGE();
    static void INIT_HANDLE_MYL_NEXT_YEAR();
    void bindRace();
    EndingChecks endingChecks() const;

    // The hub.
    void INIT_HANDLE_MYL_LOCKER();
    void EVENT_HANDLE_MYL_LOCKER();
    void DRAW_HANDLE_MYL_LOCKER();
    void SetLockerButtonAni(int button);
    void DrawLockerbuttonAni();
    bool countSlide();
    void answerHubBox(int purpose, int result, int cursor);
    void endAction();
    bool warnOfMorale();
    void keySubMenu();
    void keyTopButtons();
    void chooseTraining(int training);
    void chooseActivity(int activity);
    void prepareAction(int backdrop, int strip, int animation, eResHandle package);
    void drawHubButtons();
    void drawSubMenu();

    // Creation.
    void INIT_HANDLE_MYL_SELECT_POS();
    void EVENT_HANDLE_MYL_SELECT_POS();
    void DRAW_HANDLE_MYL_SELECT_POS();
    void INIT_HANDLE_MYL_SET_MY();
    void EVENT_HANDLE_MYL_SET_MY();
    void DRAW_HANDLE_MYL_SET_MY();
    void keyNameEntry();
    void keyCreationRows();
    void confirmCreation();
    void makePortrait(int look);

    // The shops.
    void INIT_HANDLE_MYL_SHOP_WEAR();
    void EVENT_HANDLE_MYL_SHOP_WEAR();
    void DRAW_HANDLE_MYL_SHOP_WEAR();
    void Set_HANDLE_MYL_SHOP_WEAR();
    /// The abilities that the worn items add, with the previewed one in place of its kind's.
    std::array<int, 4> wearRaises() const;
    static void SetEmpty_HANDLE_MYL_SHOP_WEAR(int /*item*/) {}
    void INIT_HANDLE_MYL_SHOP_NONVOLATILE();
    void EVENT_HANDLE_MYL_SHOP_NONVOLATILE();
    void DRAW_HANDLE_MYL_SHOP_NONVOLATILE();
    void Set_HANDLE_MYL_SHOP_NONVOLATILE();
    void INIT_HANDLE_MYL_SHOP_VOLATILE();
    void EVENT_HANDLE_MYL_SHOP_VOLATILE();
    void DRAW_HANDLE_MYL_SHOP_VOLATILE();
    void Set_HANDLE_MYL_SHOP_VOLATILE();
    void selectWear(int index);
    void buyWear();
    void wearPreviewFromWorn();
    void followWearCursor(int oldKind);
    void selectPermanent(int position);
    void buyPermanent(int position);
    void selectConsumable(int position);
    void buyConsumable(int position);
    void keyShopGrid();
    void drawGridShop(int wordsFrame, bool gPoints);

    // The information screens.
    void INIT_HANDLE_MYL_MYINFO();
    void EVENT_HANDLE_MYL_MYINFO();
    void DRAW_HANDLE_MYL_MYINFO();
    void LowChecker();
    void INIT_HANDLE_MYL_MYITEMNSKILL();
    void EVENT_HANDLE_MYL_MYITEMNSKILL();
    void DRAW_HANDLE_MYL_MYITEMNSKILL();
    void followBelongingsCursor();
    void keyBelongings();
    void touchBelonging(int entry);
    /// The box of `FRAME_BELONGINGS` of a group's slot.
    static int belongingBox(int group, int slot);
    void initRecords(int columns);
    void keyRecords(int columns);
    void drawRecords(bool team);
    void INIT_HANDLE_MYL_MYRECORD() { initRecords(kPlayerRecordColumns); }
    void EVENT_HANDLE_MYL_MYRECORD() { keyRecords(kPlayerRecordColumns); }
    void DRAW_HANDLE_MYL_MYRECORD() { drawRecords(false); }
    void INIT_HANDLE_MYL_TEAMRECORD() { initRecords(kTeamRecordColumns); }
    void EVENT_HANDLE_MYL_TEAMRECORD() { keyRecords(kTeamRecordColumns); }
    void DRAW_HANDLE_MYL_TEAMRECORD() { drawRecords(true); }

    void drawPortrait(TGXRECT place, int look, int kitItem, int socksItem);

    static constexpr int kPlayerRecordColumns = 8;
    static constexpr int kTeamRecordColumns = 6;

    CGsKeymap m_mainGrid;
    CGsKeymap m_secondGrid;
    CGsKeymap m_touchGrid;
    std::unique_ptr<CScPlayerImg> m_portrait;  ///< Only on the screens that show the player.
    int m_portraitLook = -1;
    CScEventMgr m_events;
    CScRaceMgr m_race;
    int m_nStripSpeed = 0;
    int m_previousMorale = 0;
    Hub m_hub;
    WearShop m_wear;
    std::array<Goods, 12> m_goods;
    InfoCard m_card;
    Belongings m_belongings;
    RecordTable m_records;
    std::string m_tip;
};
