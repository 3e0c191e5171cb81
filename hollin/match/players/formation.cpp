// A team's lines, and where they stand at a kick-off.

#include <algorithm>
#include <numeric>

#include "hollin/match/players/team.h"

namespace {

// Turns a formation's four digits into a line for each slot, then into positions on the pitch and
// a depth and width in per cent. SetFormation has to come first, because InitPosition works from
// its digits and kind. InitPosition lays the lines out, mirrors them for the team's side, and then
// corrects single positions, either to man the kick-off or to keep the centre circle free.
constexpr int kFieldPlayers = kPlayersOnPitch - 1;
constexpr int kLineCount = 4;

/// By formation kind: thousandths of a half from the centre line, for the keeper and each line.
constexpr int16_t FORMATION_RANGE[2][kLineCount + 1] = {{950, 680, 430, 100, 0},
                                                        {950, 700, 450, 170, 20}};
/// Thousandths of the way to the touch lines over which each line spreads.
constexpr int16_t FORMATION_RANGE_HEIGHT[kLineCount + 1] = {500, 780, 540, 600, 0};

constexpr int kFirstKickOffSlot = 9;
constexpr int kKickOffX = 20;
constexpr int kKickOffSpread = 40;
constexpr int kCentreCircleRadius = pixels(90);

bool isFormation(const FormationDigits& digits) {
    const auto isCount = [](int digit) { return digit >= 0 && digit <= kFieldPlayers; };
    return std::all_of(digits.begin(), digits.end(), isCount) &&
           std::accumulate(digits.begin(), digits.end(), 0) == kFieldPlayers;
}

/// From `-spread` for the first of a row to `spread` for its last.
int placeInRow(int index, int count, int spread) {
    // A row of one stands in the middle, which also avoids a division by zero. Four with a spread
    // of 500 stand at -500, -167, 166 and 500.
    return count > 1 ? index * 2 * spread / (count - 1) - spread : 0;
}

}  // namespace

void CScTeam::SetFormation(int defenders, int midfielders, int forwards, int fourth) {
    formation = {defenders, midfielders, forwards, fourth};
    // Bad digits are replaced as a set. Placement relies on their sum: it makes the lines cover
    // the slots after the keeper without a gap.
    if (!isFormation(formation)) {
        formation = kFormations[0];
    }
    formationKind = formation[DIGIT_EXTRA] != 0 ? 1 : 0;

    const int firstMidfielder = 1 + formation[DIGIT_DEFENDERS];
    const int firstForward = firstMidfielder + formation[DIGIT_MIDFIELDERS];
    for (int slot = 0; slot < kPlayersOnPitch; ++slot) {
        FormationPlace& place = player(slot).place;
        // Slots run from the back to the front. In a 4-4-2, slots 1 to 4 defend, 5 to 8 are
        // midfielders with 5 and 8 wide, and 9 onwards attack. A fourth line counts as attack too.
        place.line = slot == kKeeperSlot      ? LINE_KEEPER
                     : slot < firstMidfielder ? LINE_DEFENCE
                     : slot < firstForward    ? LINE_MIDFIELD
                                              : LINE_ATTACK;
        place.wide =
            place.line == LINE_MIDFIELD && (slot == firstMidfielder || slot == firstForward - 1);
    }
}

void CScTeam::InitPosition(bool kickOff) {
    placeLines(kickOff);
    for (int slot = 0; slot < kPlayersOnPitch; ++slot) {
        // The positions were written afresh just before, so this does not mirror the result of an
        // earlier call.
        player(slot).position.x *= DirF[side];
        player(slot).facing = attackHeading(side);
        DivisionFormVH(slot);
    }
    if (kickOff) {
        fillKickOffPlaces();
    } else {
        clearCentreCircle();
    }
}

void CScTeam::placeLines(bool kickOff) {
    const int16_t* depths = FORMATION_RANGE[formationKind];
    const int mirror = DirF[side ^ 1];
    DivisionFormation(kKeeperSlot, depths[0], 0, 1);
    for (int line = 0, first = 1; line < kLineCount; first += formation[line++]) {
        // In the second kind the front lines wait deeper: the forwards at 170 + 90 = 260, the
        // fourth line at 20 + 180 = 200. At a kick-off the lines move up by 100 instead.
        const int waitingShift = formationKind == 0 ? 0 : std::max(90 * (line - 1), 0);
        DivisionFormation(first, depths[line + 1] + (kickOff ? -100 : waitingShift),
                          FORMATION_RANGE_HEIGHT[line] * mirror, formation[line]);
    }
    if (kickOff) {
        // Overwrites what the loop gave these two slots, so it must come after it.
        DivisionFormation(kFirstKickOffSlot, kKickOffX, kKickOffSpread * mirror, 2);
    }
}

void CScTeam::clearCentreCircle() {
    for (int slot = kFirstKickOffSlot - 1; slot < kPlayersOnPitch; ++slot) {
        ScP3D& position = player(slot).position;
        if (GetRange3D({}, position) < kCentreCircleRadius) {
            // Moves him straight outwards, so he keeps his direction from the centre spot.
            position = GetMovePos(GetAngleRange3D({}, position), kCentreCircleRadius);
        }
    }
}

void CScTeam::fillKickOffPlaces() {
    int standIn = kFirstKickOffSlot - 1;
    for (int slot = kFirstKickOffSlot; slot < kPlayersOnPitch; ++slot) {
        while (standIn > kKeeperSlot && player(standIn).sentOff) {
            --standIn;
        }
        // Counting down after each use keeps one man from filling two places. With slots 8 and 9
        // sent off, slot 7 takes the place of 9. The keeper is not used.
        if (player(slot).sentOff && standIn > kKeeperSlot) {
            player(standIn--).position = player(slot).position;
        }
    }
}

void CScTeam::DivisionFormation(int first, int xPermille, int spread, int count) {
    // Holds for the kick-off pair when its spread is positive: they stand at -40 and 80. With a
    // spread of -40 they stand at 40 and -40.
    const bool onCentreSpot = xPermille == kKickOffX && spread == kKickOffSpread;
    for (int index = 0; index < count && first + index < kPlayersOnPitch; ++index) {
        const int ownSpread = onCentreSpot && index == 1 ? 2 * spread : spread;
        player(first + index).position = Sc3DPe(xPermille, placeInRow(index, count, ownSpread));
    }
}

void CScTeam::DivisionFormVH(int slot) {
    const int16_t* depths = FORMATION_RANGE[formationKind];
    FormationPlace& place = player(slot).place;
    if (slot == kKeeperSlot) {
        place.depth = (1000 - depths[0]) / 10;
        place.width = 0;
        return;
    }
    int line = 0;
    int index = slot - 1;
    // Slot 6 of a 4-4-2 starts with index 5, passes the four defenders and ends as index 1 of the
    // midfield. Empty lines are passed over, and the last line ends the search.
    while (line < kLineCount - 1 && index >= formation[line]) {
        index -= formation[line++];
    }
    place.depth = (1000 - depths[line + 1]) / 10;
    place.width =
        placeInRow(index, formation[line], FORMATION_RANGE_HEIGHT[line]) / 10 * DirF[side ^ 1];
}
