// The texts and signs that teach the game. They fade in and out on the map.
#pragma once

#include "ksr/engine/scene/text/text.h"
#include "ksr/game/play/objects/ksr_game_object.h"

/// The "special" of a text, a sign or a level's design. With any other value nothing is shown.
enum TutorialCue : int {
    TUTORIAL_AT_ONCE = 0,
    TUTORIAL_ON_TRIGGER = 1,  ///< When a bubble has carried the candy to the top right.
    TUTORIAL_POINTER = 2,     ///< A sign that shows a swipe, twice.
};

enum TutorialTimeline : int {
    TUTORIAL_TIMELINE_SHOW = 0,
    TUTORIAL_TIMELINE_POINT = 1,
};

class TutorialText : public Text {
public:
    int special = TUTORIAL_AT_ONCE;
};

class GameObjectSpecial : public KSRGameObject {
public:
    int special = TUTORIAL_AT_ONCE;
};

inline constexpr auto GameObjectSpecial_create = createFromTexture<GameObjectSpecial>;
inline constexpr auto GameObjectSpecial_createWithResID = createFromResource<GameObjectSpecial>;
inline constexpr auto GameObjectSpecial_createWithResIDQuad =
    createFromResourceQuad<GameObjectSpecial>;

/// Whether the element is one of "tutorial01" to "tutorial10".
bool isTutorialSign(const XMLNode* element);

// Both are autoreleased.
TutorialText* makeTutorialText(XMLNode* element);
GameObjectSpecial* makeTutorialSign(XMLNode* element);
