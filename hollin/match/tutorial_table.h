// "XlsTutorialT.zt1": a row for each step of the tutorial, then the headings of its panel.
#pragma once

enum TutorialColumn : int {
    TUTORIAL_COLUMN_COACH = 0,         ///< An animation of "tutorial.pzx", or negative.
    TUTORIAL_COLUMN_PANEL_ON_TOP = 1,  ///< 0 puts the panel at the foot of the screen.
    TUTORIAL_COLUMN_COMMAND = 2,
    TUTORIAL_COLUMN_EXERCISE = 3,
    TUTORIAL_COLUMN_TEXT = 4,
};

enum TutorialCommand : int {
    /// Up to this one, a command is a box of the panel's frame: a part of the screen to point out.
    TUTORIAL_LAST_HIGHLIGHT = 9,
    TUTORIAL_SCENE_RUN = 10,
    TUTORIAL_SCENE_SPRINT = 11,
    TUTORIAL_SCENE_PASS = 12,
    TUTORIAL_SCENE_LONG_PASS = 13,
    TUTORIAL_SCENE_SHOT = 14,
    TUTORIAL_SCENE_CHALLENGE = 15,
    TUTORIAL_SCENE_SLIDE = 16,
    TUTORIAL_SCENE_SPECIAL_SHOT = 17,
    TUTORIAL_FAREWELL = 18,  ///< No scene, and the controls stay hidden.
};

/// A step with a negative exercise only shows its message.
enum TutorialExercise : int {
    EXERCISE_RUN = 0,
    EXERCISE_SPRINT = 1,
    EXERCISE_PASS = 2,
    EXERCISE_LONG_PASS = 3,
    EXERCISE_SHOT = 4,
    EXERCISE_CHALLENGE = 5,
    EXERCISE_SLIDE = 6,
    EXERCISE_SPECIAL_SHOT = 7,
    EXERCISE_END = 8,
};

/// The heading of all highlights. Those of the other commands follow, one each.
inline constexpr int kTutorialFirstHeadingRow = 70;
/// Before this step the special button does not blink.
inline constexpr int kTutorialFirstSpecialShotStep = 63;
