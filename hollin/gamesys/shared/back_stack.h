#pragma once

#include <array>

/// The menu states to which the back key returns, the latest last.
struct BackStack {
    static constexpr int kCapacity = 100;

    /// A full stack drops the state.
    void push(int state);
    /// `MenuState::NONE` when empty.
    int pop();
    /// For the start of a new flow.
    void clear();

    std::array<int, kCapacity> states{};
    int count = 0;
    /// The last switch was made by the back key: the screen entered restores its cursor.
    bool goingBack = false;
};
