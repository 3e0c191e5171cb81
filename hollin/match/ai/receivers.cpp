// Whom to pass to.

#include <algorithm>
#include <cstdlib>

#include "hollin/gamesys/maths/game_maths.h"
#include "hollin/gfx/random.h"
#include "hollin/match/ball/pass_reach.h"
#include "hollin/match/banded.h"
#include "hollin/match/players/actor.h"

namespace {

constexpr int kNoReceiverScore = -9999999;
/// Someone this close to where the ball would land is passed over.
constexpr int kLandingClearance = pixels(30);

/// By the distance in pixels.
constexpr Band kCrowdingPenalty[] = {{30, 250}, {40, 150}, {50, 50}};

// The first row whose `gainAbove` is exceeded applies, so the rows must stay in falling order.
struct ProgressScore {
    int gainAbove;
    int fixed;
    int chance;  ///< Up to this much more, in the same direction.
};

constexpr ProgressScore kProgress[] = {{3200, 5, 40},   {1600, 10, 0},     {0, 1, 0},
                                       {-1600, 0, -15}, {-3200, -15, -20}, {-6400, -30, -40}};
constexpr ProgressScore kFarBack = {0, -55, -40};

// A gain of 2000 scores 10. A gain of exactly 0 is not above 0, so it falls to the next row and
// can lose up to 15.
int scoreProgress(int gain) {
    const auto* found = std::find_if(std::begin(kProgress), std::end(kProgress),
                                     [gain](ProgressScore row) { return gain > row.gainAbove; });
    const ProgressScore row = found != std::end(kProgress) ? *found : kFarBack;
    // Random gets the size of the chance and Sgn puts its direction back.
    return row.fixed + Sgn(row.chance) * Random(std::abs(row.chance));
}

int scoreDistance(const Actor& passer, ScP3D receiver) {
    const int distance = toPixels(GetRange3D(passer.me.position, receiver));
    const int excess = distance - 100;
    // Within 100 pixels only crowding counts against him.
    if (excess <= 0) {
        return -banded(distance, kCrowdingPenalty, 0);
    }
    // At 300 pixels the excess is 200, which costs 50 and a random part of 200 >> 3 = 25. Long
    // balls into the box win some of that back.
    int score = -excess / 4 - Random(excess >> 3);
    if (distance > 400 && passer.zoneOf(receiver) == AREA_ATTACK_BOX) {
        score += 10 + Random(40);
    }
    return score;
}

int scoreReceiver(const Actor& passer, ScP3D receiver) {
    const int64_t room = passer.roomAt(receiver);
    // A room of 3200 * 1600 gives 60 - 20 = 40, and 3200 * 3200 or more gives the limit of 100.
    // The limit is applied in 64 bits, before the value is narrowed.
    const int space = static_cast<int>(std::min<int64_t>(room / 3200 * 120 / 3200 - 20, 100));
    // Positive when the receiver is nearer the goal that the team attacks.
    const int gain = DirF[passer.side()] * (passer.me.position.x - receiver.x);
    // A keeper weighs free space twice as heavily and adds a random share of the ground gained.
    int score = passer.slot == kKeeperSlot ? Random(toPixels(gain)) + (space - 25) * 2 : space;
    score += scoreProgress(gain);
    return score + scoreDistance(passer, receiver);
}

// A header takes its strength from the ball's speed and ignores `power`. From the hands 400
// becomes 600, from a throw-in 220.
int effectivePower(const Actor& passer, int motion, int power) {
    if (motion == MOTION_HEADER) {
        return passer.ball.speed * 40 / 32 + 100;
    }
    switch (passer.me.handsRelease) {
        case RELEASE_FROM_HANDS:
            return (power - 100) * 2;
        case RELEASE_THROW_IN:
            return (power - 200) / 2 + 120;
        default:
            return power;
    }
}

}  // namespace

// Returns the squared distance. If nobody qualifies, it returns kFarAway and leaves `*slot` as it
// was, so callers should set it first. The lower slot wins a tie.
int64_t CScGameState::GetPosNearRan(int team, ScP3D point, int* slot, int excluded,
                                    bool skipKeeper) {
    bool found = false;
    int64_t nearest = CScTeam::kFarAway;
    for (int index = skipKeeper ? kKeeperSlot + 1 : 0; index < kPlayersOnPitch; ++index) {
        const CScPlayer& candidate = player(team, index);
        const int64_t distance = GetRange3DPow(point, candidate.position);
        // `found` lets the first man who qualifies be taken however far away he is.
        if (candidate.sentOff || index == excluded || (found && distance >= nearest)) {
            continue;
        }
        found = true;
        nearest = distance;
        if (slot != nullptr) {
            *slot = index;
        }
    }
    return nearest;
}

int CScGameState::GetPassPlayer(int team, int passer, int motion, int angle, int power,
                                int* distance) {
    const ScP3D landing = passLanding(ball().position, angle,
                                      effectivePower(Actor(*this, team, passer), motion, power));
    int receiver = kKeeperSlot;
    int nearest = CScTeam::kFarAway;
    for (int slot = 0; slot < kPlayersOnPitch; ++slot) {
        const CScPlayer& mate = player(team, slot);
        const int offLine =
            std::abs(AngDis(angle, GetAngleRange3D(ball().position, mate.position)));
        int away = GetRange3D(landing, mate.position);
        // Men more than 100 degrees off the line of the pass count as further away. At 180 degrees
        // the addition is 80 * 5 / 800, half the distance.
        away += std::max(offLine - 100, 0) * 5 * away / 800;
        // If nobody passes this test, the keeper is returned with a distance of kFarAway.
        if (slot != passer && !mate.sentOff && away > kLandingClearance && away < nearest) {
            receiver = slot;
            nearest = away;
        }
    }
    if (distance != nullptr) {
        *distance = nearest;
    }
    return receiver;
}

int CScGameState::AIPassSelect(int team, int passer) {
    const Actor actor(*this, team, passer);
    int receiver = 0;
    int best = kNoReceiverScore;
    for (int slot = 0; slot < kPlayersOnPitch; ++slot) {
        const CScPlayer& mate = player(team, slot);
        // Scores contain random parts, so the same positions need not give the same receiver
        // twice.
        const int score =
            slot == passer || mate.sentOff ? kNoReceiverScore : scoreReceiver(actor, mate.position);
        // On equal scores the higher slot wins.
        if (score >= best) {
            receiver = slot;
            best = score;
        }
    }
    return receiver;
}
