/*
 * Feeds a running game with inputs drawn from one seeded generator, and puts the game into a
 * chosen mode for such runs. `step` draws a kind of input and then its details. `below` is shared
 * with the caller, so extra draws between steps change the inputs that follow.
 */
#include "tests/support/hollin/random_input.h"

#include <utility>

#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gamesys/shared/static_data.h"

namespace support {

RandomInput::RandomInput(HollinGame& game, std::vector<int> keys, InputMix mix, uint32_t seed)
    : m_game(game), m_keys(std::move(keys)), m_mix(mix), m_seed(seed), m_random(seed) {}

RandomInput::Kind RandomInput::step() {
    // One draw decides the kind: with 50 keys and 30 taps, 0 to 49 presses a key, 50 to 79 taps
    // and 80 to 99 pauses. Keys must not be empty if their share is above 0.
    const int choice = below(100);
    if (choice < m_mix.keys) {
        m_game.pressOnce(m_keys[below(static_cast<int>(m_keys.size()))]);
        return KEY;
    }
    if (choice < m_mix.keys + m_mix.taps) {
        // Drawn in a statement of its own, because the order in which arguments are evaluated is
        // unspecified and a seed has to give the same points everywhere.
        const int x = below(kFrameWidth);
        m_game.tapOnce(x, below(kFrameHeight));
        return TAP;
    }
    m_game.driver.pause();
    m_game.driver.resume();
    return PAUSE;
}

int RandomInput::below(int count) {
    // The remainder keeps the result below `count`, which must be positive, as 0 would divide by
    // zero.
    return static_cast<int>(m_random() % static_cast<uint32_t>(count));
}

int comingState() {
    return CSStatic::EXIST_RESERVE_STATE_() ? CSStatic::RESERVED_STATE_ : CSStatic::MENU_STATE_;
}

void enterModeAt(int mode, int state) {
    CScProtocol& protocol = CScProtocol::instance();
    protocol.m_nMenuMode = mode;
    BackStack& stack = *protocol.GetStack();
    // Cleared first, so that back leads to the main menu whatever an earlier mode had pushed.
    stack.clear();
    stack.push(MenuState::MAIN_MAINMENU);
    CSStatic::RESERVE_STATE_(state);
}

bool restartInMode(HollinGame& game, int mode, int entry, int shown) {
    game.restartAtMainMenu();
    CScProtocol::instance().m_nMenuMode = mode;
    CScProtocol::instance().goForward(entry);
    // Gives up after the default limit of 200 ticks, and the caller has to check the result.
    return game.tickUntilState(shown);
}

}  // namespace support
