#pragma once

/// The numbers by which the shell knows its sound files.
enum SoundId : int {
    SOUND_NONE = -1,

    MUSIC_TITLE = 1,  ///< The main menu and the options too.
    MUSIC_MENU = 2,
    MUSIC_CAREER = 3,
    MUSIC_EVENT = 4,

    SOUND_STATISTICS = 11,
    SOUND_LEFT_TEAM_WINS = 12,
    SOUND_DRAWN_MATCH = 13,
    SOUND_LEFT_TEAM_LOSES = 14,

    SOUND_CROWD = 101,
    SOUND_POST = 102,
    SOUND_SHORT_WHISTLE = 105,
    SOUND_LONG_WHISTLE = 106,
    SOUND_SOFT_KICK = 107,
    SOUND_KICK = 108,
    SOUND_SHOT = 109,
    SOUND_REFEREE_DECISION = 110,
    SOUND_TACKLE = 111,
    SOUND_GOAL = 112,
    SOUND_CATCH = 113,
    SOUND_PARRY = 114,
    SOUND_SPECIAL_SHOT = 120,
    SOUND_FIRST_CUT_IN = 121,  ///< One for each ace.
    SOUND_LAST_CUT_IN = 124,

    SOUND_LOGO = 200,
    SOUND_CLICK = 201,
};
