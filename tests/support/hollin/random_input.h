// Random keys, taps and pauses for the long runs that show that screens bear any input.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "tests/support/hollin/hollin_game.h"

namespace support {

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

/// The state that the next tick shows: the reserved one, or else the current one.
int comingState();

/// Makes the back-stack hold the main menu alone, and reserves a state of a mode, as the main
/// menu's entry into the mode does.
void enterModeAt(int mode, int state);

/// Stops the application, starts it again on the files that it has saved, and enters a mode at
/// `entry`. False when the mode's screen `shown` does not come; it comes before any idle tick.
bool restartInMode(HollinGame& game, int mode, int entry, int shown);

}  // namespace support
