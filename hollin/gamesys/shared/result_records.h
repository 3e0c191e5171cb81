// What a career screen fills in before it opens one of the picture boxes that show changes.
#pragma once

#include <array>
#include <string>

/// Rows of the item table whose effect a result box explains below its figures.
struct ResultCaptions {
    static constexpr int kNone = -1;
    /// In the season's judgement: the line about a run of wins or losses.
    static constexpr int kStreakLine = 999;

    std::array<int, 2> rows = {kNone, kNone};

    bool any() const { return rows[0] != kNone || rows[1] != kNone; }
    /// Takes the first free row, if there is one.
    void add(int row) {
        if (rows[1] == kNone) {
            rows[rows[0] == kNone ? 0 : 1] = row;
        }
    }
};

/// Of the created player's training, or of a consumable item, which shows no captions.
struct AbilityResult {
    std::array<int, 4> abilities{};  ///< Kicking, speed, technique and stamina.
    int morale = 0;
    ResultCaptions captions;
};

/// Of the created player's activities and event rewards.
struct EventResult {
    int popularity = 0;
    int money = 0;
    int gPoints = 0;
    int morale = 0;
    ResultCaptions captions;
};

enum JudgementNote : int {
    JUDGEMENT_NOTE_NONE = 0,
    JUDGEMENT_NOTE_LONER = 1,
    JUDGEMENT_NOTE_INCOMPETENT = 2,
};

struct Judgement {
    int popularity = 0;
    int morale = 0;
    std::string comment;  ///< The season's judgement uses only this.
    std::array<JudgementNote, 2> notes{};
};

/// Of the season's trainings, activities, event rewards and judgement.
struct TeamResult {
    int teamwork = 0;
    int fame = 0;
    int money = 0;
    int morale = 0;
    ResultCaptions captions;
};

/// Assign `{}` to a record to start it afresh.
struct ResultRecords {
    AbilityResult training;
    AbilityResult item;
    EventResult event;
    Judgement judgement;
    TeamResult team;
    int missionReward = 0;  ///< G points.
};
