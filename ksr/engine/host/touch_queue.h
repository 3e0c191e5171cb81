// Collects the shell's touches, and delivers them as one batch.
#pragma once

#include <array>

class GLCanvas;
class NSSet;
class UIEvent;
class UITouch;

/// As the shell numbers them. Every other number is a move too.
enum TouchKind : int {
    TOUCH_UP = 0,
    TOUCH_DOWN = 1,
    TOUCH_MOVE = 2,
};

class TouchQueue {
public:
    static constexpr int kSlots = 10;

    TouchQueue();
    TouchQueue(const TouchQueue&) = delete;
    TouchQueue& operator=(const TouchQueue&) = delete;
    ~TouchQueue();

    /// The position is in surface pixels. A slot out of range is ignored.
    void add(int slot, int kind, float x, float y);

    /// Always in the order ended, began, moved, each touch at its latest position.
    void deliverTo(GLCanvas& canvas);

private:
    UIEvent* makeEvent() const;

    std::array<UITouch*, kSlots> m_touches{};
    std::array<bool, kSlots> m_down{};
    NSSet* m_ended = nullptr;
    NSSet* m_began = nullptr;
    NSSet* m_moved = nullptr;
};
