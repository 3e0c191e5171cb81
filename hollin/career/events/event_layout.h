// The pictures of the careers' scenes.
#pragma once

namespace EventArt {

/// "mylEventBase.pzx". A backdrop is drawn from the screen's left edge, at the scene's top.
enum Backdrop : int {
    BACKDROP_HOSPITAL = 0,
    BACKDROP_LOUNGE = 1,
    BACKDROP_RESTAURANT = 2,
    BACKDROP_TRAINING_GROUND = 3,
    BACKDROP_DRESSING_ROOM = 4,
    FRAME_CURTAIN = 7,  ///< Blended over a backdrop that changes.
    BACKDROP_TRACK = 8,
    STRIP_FENCE = 9,  ///< A strip has its origin at its own left edge, and is tiled.
    BACKDROP_HILLS = 10,
    STRIP_TREES = 11,
    BACKDROP_OFFICE = 13,
    BACKDROP_CLINIC = 16,
    BACKDROP_STUDIO = 18,
    FRAME_ENDING_LIGHTS = 19,  ///< Two, from the screen's corner.
    // These are no frames, but the stadium in its three lights.
    BACKDROP_STADIUM = 20,
    BACKDROP_STADIUM_AT_DUSK = 21,
    BACKDROP_STADIUM_AT_NIGHT = 22,
};

/// "mylEventChar.pzx". All are drawn at the height of the menu centre.
enum Animation : int {
    PLAYER_JOYFUL = 0,
    PLAYER_CONTENT = 1,
    PLAYER_WORRIED = 2,
    PLAYER_MISERABLE = 3,
    AGENT_CONTENT = 4,
    AGENT_WORRIED = 5,
    CAPTAIN_JOYFUL = 6,
    CAPTAIN_WORRIED = 7,
    DOCTOR_CONTENT = 8,
    DOCTOR_WORRIED = 9,
    REPORTER_CONTENT = 10,
    COACH_CONTENT = 11,
    COACH_JOYFUL = 12,
    FAN_JOYFUL = 14,
    ARROW_RIGHT_SPEAKER = 15,
    ARROW_LEFT_SPEAKER = 16,
    ACTIVITY_REST = 18,
    ACTIVITY_FANS = 20,
    ACTIVITY_SCHOOL = 21,
    ACTIVITY_ADVERT = 22,
    ACTIVITY_INTERVIEW = 23,
    ACTIVITY_HOSPITAL = 24,
    ACTIVITY_PARTY = 25,
    ACTIVITY_DINNER = 26,
    CHAIR_CONTENT = 27,
    CHAIR_WORRIED = 28,
    GRAN_JOYFUL = 29,
    COACH_MISERABLE = 42,
    FINALE_JOURNEYMAN = 87,
    FINALE_COACH = 88,
    FINALE_STAR = 89,
    FINALE_LEGEND = 90,
    FINALE_RELEASED = 91,
    FINALE_PLAYER_ILL = 92,
    FINALE_PLAYER_INJURED = 93,
    FINALE_RENOWNED = 94,
    FINALE_IMMORTAL = 95,
    FINALE_RESPECTED = 96,
    FINALE_DISMISSED = 97,
    FINALE_TEAM_INJURED = 98,
};

/// "mylmain.pzx".
enum Frame : int {
    FRAME_DIALOGUE = 58,  ///< This and its shade are drawn at the middle of the screen's bottom.
    FRAME_RIGHT_NAME_PLATE = 60,
    FRAME_LEFT_NAME_PLATE = 61,
    FRAME_DIALOGUE_SHADE = 220,
    FRAME_ENDING_ROLL = 226,
    FRAME_CHOICE_PANEL = 229,
    FRAME_CHOICE_ROW = 230,  ///< This and the cursor are drawn at the middle of a row's top.
    FRAME_CHOICE_CURSOR = 231,
    FRAME_PAGE_MARKER = 680,
};

enum Box : int {
    DIALOGUE_TEXT = 0,
    DIALOGUE_SKIP = 1,
    PLATE_NAME = 0,
    ROLL_PANEL = 0,
    ROLL_TEXT = 1,
};

}  // namespace EventArt
