#pragma once

#include <array>

/// The abilities that the user is buying for one player of the season's squad.
struct Tag_Sea_PlayerUp {
    static constexpr int kAbilityCount = 4;
    /// Abilities are sold in steps of this many points; a part of a step costs as much.
    static constexpr int kStep = 5;
    static constexpr int kStepPrice = 100;

    /// G points.
    int GetPrice() const {
        int steps = 0;
        for (const int points : increments) {
            steps += points / kStep + (points % kStep != 0 ? 1 : 0);
        }
        return steps * kStepPrice;
    }

    int selectedRow = 0;       ///< An ability, or `kAbilityCount` for the button below them.
    bool upgradeMode = false;  ///< The line-up screen serves the upgrade.
    int slot = 0;              ///< In the squad.
    /// Both are kicking, speed, technique and stamina.
    std::array<int, kAbilityCount> current{};
    std::array<int, kAbilityCount> increments{};
};
