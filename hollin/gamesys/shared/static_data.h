#pragma once

#include <array>

#include "hollin/gamesys/shared/match_exchange.h"
#include "hollin/gamesys/shared/menu_states.h"

/// The data that outlive both top states: where the menus stand, and the records of the match.
///
/// A screen never switches the menu state itself. It reserves the next one, and the menus apply the
/// reservation at the start of their next tick.
class CSStatic {
public:
    static constexpr int kBalancedAbilities = 4;

    CSStatic() = delete;

    /// Also drops the touch areas of the screen being left. The last reservation of a tick wins.
    static void RESERVE_STATE_(int state);
    static bool EXIST_RESERVE_STATE_() { return RESERVED_STATE_ != MenuState::NONE; }
    /// Makes the reserved state the current one, still to be initialised.
    static void GET_RESERVE_STATE_();
    /// The state that was current at the last reservation.
    static int GET_PREV_STATE_() { return PREV_RESERVED_STATE_; }
    static MenuStatePosition GET_STATE_POS_(int state);

    /// Fills `m_sBalTbl` for a `Difficulty`.
    static void setBalance(int difficulty);
    /// Puts everything back as it is before the first start.
    static void reset();

    static inline int MENU_STATE_ = MenuState::MAIN_LOGO;
    static inline int RESERVED_STATE_ = MenuState::MAIN_LOGO;
    static inline int PREV_RESERVED_STATE_ = MenuState::NONE;
    /// Cleared by whoever runs the new state's init handler.
    static inline bool REQUIRE_INIT_ = false;
    /// The key of a touched item, which the main menu remembers from one tick to the next.
    static inline int nRsvKey = 0;
    static inline bool m_bTouchPhone = false;
    /// Per cent of kicking, speed, technique and stamina: the user's side, then the opponent's.
    static inline std::array<int, 2 * kBalancedAbilities> m_sBalTbl{};

    static inline MatchSetup SGameDataSet;
    static inline MatchResult SGameReturnSet;
    static inline MatchFigures SGameReturnMy;
};
