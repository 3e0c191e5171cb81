// The main menu's five buttons, which turn on a ring so that the selected one stands at the front.
#pragma once

#include "hollin/gamesys/array.h"
#include "hollin/platform/runtime/geometry.h"

enum MainMenuItem : int {
    MAIN_ITEM_MODES = 0,
    MAIN_ITEM_HELP = 1,
    MAIN_ITEM_OPTIONS = 2,
    MAIN_ITEM_EXTRA_HELP = 3,
    MAIN_ITEM_NAME_EDITING = 4,
    MAIN_ITEM_COUNT = 5,
};

enum eBallState : int {
    BALL_STILL = 0,
    BALL_TURNING_TO_NEXT = 1,
    BALL_TURNING_TO_PREVIOUS = 2,
};

/// The pictures of item i, and the place of slot i. Slot 0 is the front.
struct BallObj {
    int ballFrame = 0;
    int labelFrame = 0;  ///< At the front.
    int listFrame = 0;   ///< At the front, while the list of modes is open.
    int x = 0;           ///< From the ring's centre,
    int y = 0;           ///< and upwards.
    int angle = 0;
};

class CScMenuBall {
public:
    CScMenuBall();

    /// Replaces the buttons by those of the main menu.
    void InsertBallButton();
    /// At the next slot, while there is one.
    void InsertButton(int ballFrame, int labelFrame, int listFrame);
    void ReleaseBallButton() { m_buttons.Clear(); }
    void release() { ReleaseBallButton(); }

    void ChangeState(eBallState state) { m_state = state; }
    bool isTurning() const { return m_state != BALL_STILL; }
    /// The point of the ring at so many degrees, with y upwards.
    static TGXPOINT GetCord(int angle);

    /// Round a screen point. Each call also takes a step of the turn.
    void Draw(int x, int y);
    void Update();
    static void DrawExBallButton(int frame, int x, int y);

    int m_selected = MAIN_ITEM_MODES;  ///< Changes when a turn ends.
    bool m_listOpen = false;

private:
    /// 1 towards the next item, -1 towards the previous.
    int turnDirection() const { return m_state == BALL_TURNING_TO_NEXT ? 1 : -1; }
    const BallObj& itemAt(int slot) const;
    void drawFront() const;
    void drawStill(int x, int y) const;
    void drawTurning(int x, int y) const;

    eBallState m_state = BALL_STILL;
    int m_step = 0;
    CGsArray<BallObj> m_buttons;
};
