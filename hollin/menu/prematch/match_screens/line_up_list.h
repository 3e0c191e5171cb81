// The list of a squad, which all the line-up screens are made of: the three before a match, and
// those of its pause menu.
#pragma once

#include <functional>

#include "hollin/gamesys/data/team_tables.h"
#include "hollin/gamesys/input/keymap.h"
#include "hollin/gamesys/shared/line_up_view.h"
#include "hollin/menu/layout/line_up_layout.h"
#include "hollin/platform/runtime/geometry.h"

/// Of a slot of the eleven.
PlayerLine lineOfSlot(const FormationDigits& formation, int slot);

// What is known of a player. None of these gives his id or his condition.
LineUpRow tableRowOf(int id);
/// With this year's goals and assists.
LineUpRow createdPlayerRow();
/// From the season's squad, unless he is an ace. `raw` leaves out teamwork, morale and ailments.
LineUpRow seasonRowOf(int id, bool raw);

/// Lists a side of the pre-match area, with the cursor on its first slot.
void openLineUp(LineUpView& view, CGsKeymap& cursor, int side,
                const std::function<LineUpRow(int id)>& rowOf);
/// Up and down move the cursor; any other key does nothing.
void scrollLineUp(LineUpView& view, CGsKeymap& cursor, int key);

void drawAbilityChart(TGXRECT box, const LineUpRow& player);

/// One drawing of a list. A screen draws `ground`, its own rows, and then `cursorAndDetails`.
class LineUpPicture {
public:
    LineUpPicture(const LineUpView& view, int side);

    void ground() const;
    /// The slot after the last that is on the screen.
    int endSlot() const;
    TGXRECT cell(LineUpArt::Box column, int slot) const;
    /// In the formation for one of the eleven, and the player's own on the bench.
    int lineOf(int slot) const;
    void markFirstPick(int slot) const;
    void cursorAndDetails(int slot) const;
    void abilityFigures(const std::array<int, 4>& abilities) const;
    /// Replaces all touch areas.
    void addTouchAreas(CGsKeymap& cursor) const;

private:
    void tactics(int slot) const;

    const LineUpView& m_view;
    int m_side = 0;
    int m_layoutFrame = 0;
};

/// All of a pre-match screen.
void drawLineUp(const LineUpView& view, int side, int rowOnScreen);
