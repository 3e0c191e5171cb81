// Collects the shell's touches, and delivers them as one batch.
#pragma once

class GLCanvas;

/// As the shell numbers them. Every other number is a move too.
enum TouchKind : int {
    TOUCH_UP = 0,
    TOUCH_DOWN = 1,
    TOUCH_MOVE = 2,
};

// Touches can be filed and delivered between these two calls.
void openTouchQueue();
void closeTouchQueue();

/// The position is in surface pixels. A slot out of range is ignored.
void fileTouch(int slot, int kind, float x, float y);

/// Always in the order ended, began, moved, each touch at its latest position.
void deliverTouches(GLCanvas& canvas);
