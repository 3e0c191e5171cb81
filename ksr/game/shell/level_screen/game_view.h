#pragma once

#include "ksr/engine/app/view.h"

/// The children of the level screen's view, from the bottom up.
enum GameViewChild : int {
    GAME_VIEW_SCENE = 0,
    GAME_VIEW_PAUSE_BUTTON = 1,
    GAME_VIEW_RESTART_BUTTON = 2,
    GAME_VIEW_NEXT_BUTTON = 3,
    GAME_VIEW_PAUSE_OVERLAY = 4,
    GAME_VIEW_BOX_OVERLAY = 5,
};

/// Dims what lies under the pause overlay, and draws the scene's restart fade over everything.
class GameView : public View {
public:
    void draw() override;
};
