// The search for a direction that no opponent blocks.
//
// An arc runs from `low` up to `high`; both are -1 where every direction is allowed. An opponent
// within 100 pixels of the ball blocks a sector that widens as he comes closer.

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "hollin/gamesys/maths/game_maths.h"
#include "hollin/match/game_state.h"

namespace {

constexpr auto clockWise = CScGameState::IsClockWise;
constexpr auto nearer = CScGameState::GetNearAng;

// `value` is the cost that GetSelectAng compares, and a lower one is better. In most results it is
// the turn away from the wanted direction.
SSAngle candidate(int angle, int value) {
    return {static_cast<int16_t>(angle), static_cast<int16_t>(value)};
}

// Falls evenly from 180 at the ball to 0 at 100 pixels: at 80 pixels it is 20 * 18 / 10 = 36
// degrees to each side. Beyond 100 it is negative and moves the edges the wrong way, so the
// distance must be within 100.
int blockedHalfWidth(int distance) {
    return (100 - distance) * 18 / 10;
}

/// The room between the upper edge of one blocked sector and the lower edge of the next.
struct Gap {
    int from;
    int to;

    /// Narrows the gap to the arc, or settles the direction where the two do not overlap simply.
    std::optional<SSAngle> meetArc(int direction, int high, int low) {
        if (high < 0) {
            return {};
        }
        // Both edges of the gap lie inside the arc. With one opponent at 90, 80 pixels away, and
        // an arc from 0 to 180, `from` is 126 and `to` is 54. The free room is then in two pieces,
        // 126 to 180 and 0 to 54, which a single Gap cannot express, so the answer is settled
        // here.
        if (clockWise(from, high, low) && clockWise(high, low, to)) {
            if (clockWise(from, direction, high) || clockWise(low, direction, to)) {
                return candidate(direction, 0);
            }
            // The closest of the four limits wins, and the arc's own on a tie. In the example a
            // direction of 60 gives 54.
            const SSAngle byArc = nearer(high, low, direction);
            const SSAngle byGap = nearer(from, to, direction);
            return byGap.value < byArc.value ? byGap : byArc;
        }
        // An edge in the forbidden stretch, from `high` up to `low`, moves to the end of the arc.
        // An opponent at 170 with the same arc gives 206 to 134, which becomes 0 to 134.
        if (clockWise(high, from, low)) {
            from = low;
        }
        if (clockWise(high, to, low)) {
            to = high;
        }
        return {};
    }

    bool holds(int angle) const { return clockWise(from, angle, to); }
    SSAngle nearerEdge(int direction) const { return nearer(from, to, direction); }
};

Gap gapBetween(int angle1, int distance1, int angle2, int distance2) {
    return {Mod(angle1 + blockedHalfWidth(distance1), 360),
            Mod(angle2 - blockedHalfWidth(distance2), 360)};
}

}  // namespace

// Tells whether, counting up from `a` and wrapping at 360, `b` comes before `c`: (350, 10, 20) is
// true and (350, 20, 10) is false. `b` may equal `a`, but a `c` equal to either gives false.
bool CScGameState::IsClockWise(int a, int b, int c) {
    return a > b ? b < c && c < a : c < a || c > b;
}

SSAngle CScGameState::GetNearAng(int a, int b, int reference) {
    const int toA = std::abs(AngDis(reference, a));
    const int toB = std::abs(AngDis(reference, b));
    return toA <= toB ? candidate(a, toA) : candidate(b, toB);
}

SSAngle CScGameState::GetAbleAng0(int direction, int high, int low) {
    const bool allowed = high < 0 || IsClockWise(low, direction, high);
    return allowed ? candidate(direction, 0) : GetNearAng(high, low, direction);
}

SSAngle CScGameState::GetAbleAng1(int direction, int angle, int distance, int high, int low) {
    Gap gap = gapBetween(angle, distance, angle, distance);
    if (const auto settled = gap.meetArc(direction, high, low)) {
        return *settled;
    }
    // Where the sector reaches past both ends of the arc with the opponent inside it, meetArc
    // leaves the whole arc as the gap. The gap then holds the opponent's own angle, which shows
    // that it is not really open.
    const bool open = !gap.holds(angle) && gap.holds(direction);
    return open ? candidate(direction, 0) : gap.nearerEdge(direction);
}

SSAngle CScGameState::GetAbleAng2(int direction, int angle1, int distance1, int angle2,
                                  int distance2, int high, int low) {
    Gap gap = gapBetween(angle1, distance1, angle2, distance2);
    if (const auto settled = gap.meetArc(direction, high, low)) {
        return *settled;
    }
    // Opponents at 90 and 140, each 80 pixels away, give an upper edge of 126 and a lower edge of
    // 104. The gap then runs almost the whole way round and takes in 90.
    const bool sectorsOverlap = gap.holds(angle1);
    if (sectorsOverlap) {
        return gap.nearerEdge(direction);
    }
    if (!gap.holds(direction)) {
        // Aims midway between the edges. The value is half their distance, not the turn from
        // `direction`.
        const int half = AngDis(gap.to, gap.from) / 2;
        return candidate(Mod(gap.to + half, 360), half);
    }
    const bool nearAnEdge = AngDis(gap.from, direction) < 1 || AngDis(direction, gap.to) < 1;
    return candidate(nearAnEdge ? gap.nearerEdge(direction).angle : direction, 0);
}

int CScGameState::GetSelectAng(const SSAngle* candidates, int count, int direction) {
    // With no candidates the answer is to turn back, at a cost of 999. A candidate must cost no
    // more than the best so far and also lie strictly closer to `direction`, so the order of the
    // candidates can matter.
    SSAngle best = candidate(Mod(direction + 180, 360), 999);
    std::for_each(candidates, candidates + count, [&](SSAngle other) {
        if (other.value <= best.value &&
            std::abs(AngDis(direction, other.angle)) < std::abs(AngDis(direction, best.angle))) {
            best = other;
        }
    });
    m_shot.aiBonus = best.value;
    return best.angle;
}

// Heads for `a`, but turns from `b` by at most `limit`: a turn of 40 with a limit of 20 stops
// halfway.
int CScGameState::GetDribbleAngP1(int a, int b, int limit) {
    const int turn = AngDis(b, a);
    return std::abs(turn) > limit ? Mod(b + Sgn(turn) * limit, 360) : a;
}
