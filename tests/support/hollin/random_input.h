// Random keys, taps and pauses for the long runs that show that screens bear any input.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "hollin/platform/mc/key_codes.h"
#include "tests/support/hollin/hollin_game.h"

namespace support {

/// What a mode's screens take: the directions, select and back, the middle soft key, and keypad
/// keys, of which some stand for directions or for select.
inline const std::vector<int> kModeKeys = {MC_KEY_UP,     MC_KEY_DOWN, MC_KEY_LEFT, MC_KEY_RIGHT,
                                           MC_KEY_SELECT, MC_KEY_BACK, MC_KEY_HASH, MC_KEY_STAR,
                                           '2',           '5',         '8'};

/// Percentages of the steps that press a key and that tap; pauses take the rest.
struct InputMix {
    int keys = 50;
    int taps = 50;
};

/// One random input a step, anywhere on the screen. A seed always gives the same inputs.
class RandomInput {
public:
    enum Kind { KEY, TAP, PAUSE };

    RandomInput(HollinGame& game, std::vector<int> keys, InputMix mix,
                uint32_t seed = std::mt19937::default_seed);

    /// Presses one of the keys or taps for a tick, or pauses and resumes the game without one.
    Kind step();
    /// From 0 to `count` - 1, from the same sequence, for what a run chooses between its steps.
    int below(int count);
    uint32_t seed() const { return m_seed; }

private:
    HollinGame& m_game;
    std::vector<int> m_keys;
    InputMix m_mix;
    uint32_t m_seed;
    std::mt19937 m_random;
};

/// Tells a screen that no input moves any more from one that merely takes its time.
class LockWatch {
public:
    static constexpr int kPatience = 1000;  ///< Steps; a long run's screens move within a hundred.

    /// After each step: whether it has changed what the screen shows, or moved the mode on.
    void count(int step, bool moved) {
        m_step = step;
        m_lastMove = moved ? step : m_lastMove;
    }
    bool locked() const { return m_step - m_lastMove >= kPatience; }
    int lastMove() const { return m_lastMove; }

private:
    int m_step = 0;
    int m_lastMove = 0;
};

/// The state that the next tick shows: the reserved one, or else the current one.
int comingState();

/// Makes the back-stack hold the main menu alone, and reserves a state of a mode, as the main
/// menu's entry into the mode does.
void enterModeAt(int mode, int state);

/// Stops the application, starts it again on the files that it has saved, and enters a mode at
/// `entry`. False when the mode's screen `shown` does not come; it comes before any idle tick.
bool restartInMode(HollinGame& game, int mode, int entry, int shown);

}  // namespace support
