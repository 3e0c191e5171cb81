// The scripted events between the matches of both careers, and their endings.
//
// A mode owns one engine and gives it the whole of its event state: `enterScreen`, and each frame
// `drawScreen` and `handleInput`. Everything that lasts is written into the mode's save block.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "hollin/career/events/event_tables.h"
#include "hollin/career/events/scenery.h"
#include "hollin/career/saves/career_values.h"
#include "hollin/gamesys/data/resource_handles.h"
#include "hollin/gamesys/input/keys.h"

struct BoxAnswer;

/// The mode's own judgements. Each answers the script of an ending, or `kNoEnding`.
struct EndingChecks {
    std::function<int()> atYearEnd;
    std::function<int()> ofAilments;
};

class CScEventMgr {
public:
    /// For the mode chosen in the main menu.
    CScEventMgr() {
        SetResource();
        init();
    }

    // The mode's event state.
    void enterScreen(EndingChecks checks);
    void handleInput(int key);
    void drawScreen();

    void SetResource();
    void init();
    /// Starts the first event whose conditions hold.
    bool GetEvent();
    void SetEvent(int row);
    /// Runs the script up to its next stop.
    void GetNextStat();
    void Key(GsVKey key);
    void Draw();
    /// Moves the input delay, which is the screen animation counter.
    void Update() const;

    bool JudegeCondition(int subject, int comparator, int value) const;
    static bool CompareValue(int comparator, int current, int value);
    static int GetSeasonWinPoint();
    /// Whether the two portraits show one character.
    static bool IsUnion(int a, int b);
    /// Counts a run of the current event.
    void SetMask() const;
    /// The bytes of the page that begins at `start`; the last page includes the terminator.
    static int GetCharEnd(const std::string& text, int start, int width, int spacing);

    /// These pay the year's income, and answer its notice.
    static std::string GetMyEarn();
    static std::string GetTeamEarn();
    void MakeRewardWord(int row);

    void SetEnding(int row);
    void EventEnding(int key);
    void DrawEnding() const;
    void EndingReward() const;

    bool isActive() const { return m_active; }
    bool isChoosing() const { return !m_choice.texts.empty(); }
    bool isRolling() const { return m_rolling; }
    /// Empty unless a line is shown.
    const std::string& line() const { return m_line.text; }

private:
    /// Keys count once the input delay has reached this.
    static constexpr int kReady = 3;
    static constexpr int kSlideFrames = 10;
    static constexpr int kLetterSpacing = 1;

    enum Side : int { NOBODY = -1, LEFT = 0, RIGHT = 1 };

    struct Tables {
        eResHandle conditions;
        eResHandle characters;
        eResHandle scripts;
        eResHandle rewards;
        eResHandle choices;
        eResHandle selectors;
        eResHandle dialogue;
    };

    /// The backdrop, or a portrait.
    struct Picture {
        int shown = kNoPicture;
        int incoming = kNoPicture;
        bool changing = false;
        int frame = 0;
    };

    struct Line {
        bool shown = false;
        std::string text;
        Side speaker = NOBODY;
        int pageStart = 0;
        int pageLength = 0;
        int typed = 0;  ///< Bytes of the page.
    };

    struct Choice {
        static constexpr int kNone = -1;

        std::vector<std::string> texts;
        int revealed = 1;
        int revealTimer = 0;
        int selected = kNone;
    };

    struct Ending {
        std::string text;
        int backdrop = 0;
        int animation = 0;
        int bonus = 0;
        bool offersLegend = false;
        int scroll = 0;
        int scrollEnd = 0;
    };

    // The mode.
    EventCounters& counters() const;
    int32_t& pendingEnding() const;
    void saveBlock() const;
    void goToHub() const;
    static std::string withPlayerName(std::string text);
    static int speakerOf(int portrait);
    std::string dialogue(int id) const;

    // Choosing.
    bool conditionsHold(eResHandle table, int firstColumn, int row) const;
    /// Makes the event current, and answers its script or `kNoEvent`.
    int chooseEvent();

    // The script. A step that answers true lets the next one run at once.
    void beginScript(int row);
    void jumpTo(int row);
    bool runStep();
    bool changeBackdrop(int backdrop);
    bool changePortrait(Side side, int portrait);
    bool showLine(Side speaker, int id);
    bool offerChoice(int row);
    bool followSelector();
    void payIncome();
    void payGPoints(int points) const;
    bool endScript(int followUpColumn);
    void rewardPlayer(int row);
    void rewardTeam(int row) const;

    // Input.
    void startPage(int start);
    void keyLine();
    void keyChoice(GsVKey key);
    void answerBox(BoxAnswer answer);
    void startEnding(int row);
    void closeYear();
    void announceEnding() const;

    // Drawing.
    void drawScene();
    void drawBackground();
    void drawPortrait(Side side);
    void finishChange(Picture& picture);
    void drawSpeaker() const;
    void DrawWord();
    void drawChoices();

    bool m_season = false;
    Tables m_tables{};
    EndingChecks m_endingChecks;

    int m_event = kNoEvent;
    int m_row = kNoEvent;
    int m_column = 0;
    bool m_active = false;
    bool m_skipping = false;
    bool m_redraw = false;  ///< A step has been taken since the scene began to be drawn.
    bool m_rolling = false;

    Picture m_backdrop;
    std::unique_ptr<CScEffect> m_effect;
    std::array<Picture, 2> m_portraits;
    int m_speakerGroup = 0;
    Line m_line;
    Choice m_choice;
    const char* m_ailmentNotice = nullptr;  ///< Follows the reward's box.
    Ending m_ending;
};
