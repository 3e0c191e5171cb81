// What the match's sprite packages hold. The sample art is built to the same numbers.
#pragma once

// "ground.pzx"
enum GroundImage : int {
    GROUND_IMAGE_GRASS = 0,
};
enum GroundFrame : int {
    GROUND_PLAYER_SHADOW = 0,
    GROUND_BALL_SHADOW = 1,
};

// "gameui.pzx"
enum GameUiImage : int {
    UI_IMAGE_SCORE_DASH = 10,
    UI_IMAGE_FIRST_BOARD = 11,  ///< Two, shown in turn.
    UI_IMAGE_MAP_HALF = 13,
    UI_IMAGE_FIRST_PERIOD = 16,
    UI_IMAGE_SHOOT_OUT_ROWS = 36,  ///< Its width places the board.
    UI_IMAGE_FIRST_LINE = 37,
    UI_IMAGE_FIRST_CONDITION = 41,
    UI_IMAGE_YELLOW_CARD = 46,
};

enum GameUiFrame : int {
    UI_CENTRE_CIRCLE = 0,
    UI_LEFT_GOAL = 1,
    UI_FIRST_STAND = 2,  ///< Two, side by side in turn.
    UI_CLOCK_COLON = 4,
    UI_USER_POINTERS = 4,  ///< Plus a `ScreenEdge`.
    UI_FIRST_BALL = 13,    ///< Three sizes of four rolling phases.
    UI_RECEIVER_POINTERS = 28,
    UI_NEAREST_OPPONENT = 37,
    UI_LANDING_MARK = 38,
    UI_SPECIAL_SHOTS = 40,  ///< The label; plus a count, that count.
    UI_FIRST_ARROW = 47,    ///< One for every 15 degrees of heading.
    UI_CHANGE_BOX = 75,
    UI_SHOOT_OUT_BOARD = 76,
    UI_SHOOT_OUT_TURN = 77,
    UI_KICK_SCORED = 78,
    UI_KICK_MISSED = 79,
    UI_CAMERA_ON_BALL = 80,
    UI_CAMERA_ON_USER = 81,
    UI_ADDED_TIME = 82,
    UI_PENALTY_ARC = 83,
    UI_TOP_BAR = 177,
    UI_FIRST_START_PROMPT = 178,  ///< Two, shown in turn.
    UI_FIRST_MY_LEAGUE_INTRO = 180,
    UI_FIRST_INTRO = 184,
    UI_FAST_FORWARD_PLATE = 188,  ///< Its width places the button.
    UI_FIRST_FAST_FORWARD_ON = 189,
    UI_FAST_FORWARD_OFF = 193,
};

inline constexpr int kBallSizes = 3;
inline constexpr int kBallPhases = 4;
inline constexpr int kArrowDegrees = 15;
inline constexpr int kIntroPictures = 4;
inline constexpr int kFastForwardPhases = 4;

/// Where a marker is, when its footballer is out of sight.
enum ScreenEdge : int {
    EDGE_NONE = 0,
    EDGE_BOTTOM = 1,
    EDGE_LEFT = 2,
    EDGE_BOTTOM_LEFT = 3,
    EDGE_TOP = 4,
    EDGE_TOP_RIGHT = 5,
    EDGE_TOP_LEFT = 6,
    EDGE_RIGHT = 7,
    EDGE_BOTTOM_RIGHT = 8,
};

enum GameUiAnimation : int {
    MARKER_USER_ATTACKING_RIGHT = 0,
    MARKER_USER_ATTACKING_LEFT = 1,
    MARKER_RECEIVER = 2,
    BANNER_FLASH = 3,
    BANNER_KICK_OFF = 4,
    BANNER_HALF_TIME = 5,
    BANNER_TIME_UP = 6,
    BANNER_THROW_IN = 7,
    BANNER_OFFSIDE = 8,
    BANNER_CORNER = 9,
    BANNER_GOAL_KICK = 10,
    BANNER_FOUL = 11,
    BANNER_YELLOW_CARD = 12,
    BANNER_RED_CARD = 13,
    BANNER_FREE_KICK = 14,
    BANNER_PENALTY = 15,
    BANNER_SUBSTITUTION = 16,
    MARKER_USER_RING = 17,  ///< Plus the aim-hold option.
    BANNER_GOAL = 20,
    BANNER_LEFT_SCORES = 21,
    BANNER_RIGHT_SCORES = 22,
    MARKER_FIRST_HINT = 23,
};

// "gameinmenu.pzx"
enum PanelFrame : int {
    PANEL_FIRST_STATISTICS = 0,    ///< With the user's team on the left, then on the right.
    PANEL_FIRST_PERIOD_TITLE = 2,  ///< By period.
    PANEL_MISSION = 7,
};

enum PanelAnimation : int {
    PANEL_LEFT_TEAM_WINS = 0,
    PANEL_RIGHT_TEAM_WINS = 1,
    PANEL_DRAWN_MATCH = 2,
    PANEL_MISSION_ACCOMPLISHED = 3,
    PANEL_MISSION_FAILED = 4,
};

// "gamemenu.pzx". Each menu is followed by the highlights of its items.
enum PauseFrame : int {
    PAUSE_FULL_MENU = 0,
    PAUSE_VIEWING_MENU = 7,  ///< Items 1 and 2 only show; the other highlights are the full menu's.
    PAUSE_SHORT_MENU = 10,
};

// "gamedpad.pzx"
enum PadFrame : int {
    PAD_BASE = 0,
    PAD_KNOB = 1,
    PAD_PASS = 2,
    PAD_PASS_PRESSED = 3,
    PAD_SHOOT = 4,
    PAD_SHOOT_PRESSED = 5,
    PAD_SPECIAL = 6,
    PAD_SPECIAL_READY = 7,
    PAD_SPECIAL_PRESSED = 8,
    PAD_PAUSE = 9,
    PAD_PAUSE_PRESSED = 10,
    PAD_CAMERA = 11,
    PAD_CAMERA_PRESSED = 12,
};

// "tutorial.pzx"
enum TutorialImage : int {
    CORNER_TOP_LEFT = 0,
    CORNER_TOP_RIGHT = 1,
    CORNER_BOTTOM_LEFT = 2,
    CORNER_BOTTOM_RIGHT = 3,
};
enum TutorialFrame : int {
    TUTORIAL_PANEL = 0,
};
enum TutorialAnimation : int {
    COACH_TALKING = 0,
    COACH_WORRIED = 1,
    COACH_PLEASED = 2,
};

// "herocutin.pzx" has an animation for each ace.
enum CutInFrame : int {
    CUT_IN_BORDER = 32,
};

// "number.pzx" has ten images to a set.
enum DigitSet : int {
    DIGITS_SCORE = 1,
    DIGITS_SECOND_FIGURE = 4,
    DIGITS_FIGURE = 5,
    DIGITS_CLOCK = 6,
};

// "particle.pzx". A particle shows the parts of its frame from the last to the first, and again.
enum ParticleFrame : int {
    PARTICLE_FIRST_CONFETTI = 0,
    PARTICLE_FIRST_AURA = 10,
    PARTICLE_RAIN = 16,
    PARTICLE_TOUCH = 18,
    PARTICLE_SNOW = 20,
    PARTICLE_DASH_DUST = 23,
    PARTICLE_CANNON_FLAME = 24,
    PARTICLE_PHANTOM_GLOW = 25,
    PARTICLE_DRIFTING_SPARK = 26,
    PARTICLE_DASH_FLAME = 27,
};

inline constexpr int kConfettiColours = 5;
