// The footballers and the ball, from the far touch line to the near one.
#include "hollin/match/draw/match_screen.h"
#include "hollin/match/players/actor.h"

namespace {

/// Objects are player numbers, and this one.
constexpr int kBallObject = kTeamCount * kPlayersOnPitch;
constexpr int kObjectCount = kBallObject + 1;
using DrawOrder = std::array<int, kObjectCount>;

constexpr int kCutInY = 88;

// An object's place is the number of objects that sort before it. Pairing the depth with the
// object number breaks ties: without it two objects at the same y would claim one place and leave
// another at its initial 0. Depths 5, 3, 5 give places 1, 0, 2, so object 1 is drawn first.
DrawOrder rankByDepth(CScGameState& match) {
    std::array<int, kObjectCount> depth{};
    for (int object = 0; object < kBallObject; ++object) {
        depth[object] = match.player(object / kPlayersOnPitch, object % kPlayersOnPitch).position.y;
    }
    depth[kBallObject] = match.ball().position.y;

    DrawOrder order{};
    for (int object = 0; object < kObjectCount; ++object) {
        int place = 0;
        for (int other = 0; other < kObjectCount; ++other) {
            place += std::pair(depth[other], other) < std::pair(depth[object], object) ? 1 : 0;
        }
        order[place] = object;
    }
    return order;
}

template <class Visit>
void forEachPlayer(const DrawOrder& order, Visit visit) {
    for (const int object : order) {
        if (object != kBallObject) {
            visit(object / kPlayersOnPitch, object % kPlayersOnPitch);
        }
    }
}

/// The mark ignores the perspective.
void drawLandingMark(CScGameState& match) {
    const BallForecast& forecast = match.ball().forecast;
    if (forecast.apex > BallForecast::kReachableHeight) {
        const ScP2D origin = match.m_camera.origin;
        match.m_assets.ui.drawFrame(UI_LANDING_MARK, origin.x + toPixels(forecast.landing.x),
                                    origin.y + toPixels(forecast.landing.y));
    }
}

int choosePassTarget(CScGameState& match) {
    constexpr int kWithinReach = pixels(40);
    constexpr int kDegreesPerLevel = 46;
    constexpr int kPowerPerLevel = 130;
    constexpr int kBasePower = 90;

    const CScTeam& team = match.team(kUserTeam);
    // The slot `team.nearest` is tested before it is used to build the actor below, and every
    // failed test ends in `kNobody`.
    if (match.ball().holderTeam != kUserTeam || !match.isUserPlayer(kUserTeam, team.nearest) ||
        team.nearestDistance >= kWithinReach) {
        return kNobody;
    }
    const Actor user(match, kUserTeam, team.nearest);
    const int turn = std::abs(AngDis(user.me.facing, user.ball.heading));
    // With the ball, the level is the charge. Otherwise it grows with the angle between the
    // footballer's facing and the ball's heading: a turn of 100 gives 100 / 46 + 1 = 3, and so a
    // power of 130 * 3 + 90 = 480.
    const int level = user.hasBall() ? match.m_user.charge : turn / kDegreesPerLevel + 1;
    int distance = 0;
    return match.GetPassPlayer(kUserTeam, user.slot, user.me.motion, user.me.facing,
                               kPowerPerLevel * level + kBasePower, &distance);
}

void drawCutIn(CScGameState& match, int team, int slot) {
    const CutIn& cutIn = match.m_cutIn;
    if (cutIn.countdown > 0 && cutIn.player == CutIn::number(team, slot) &&
        match.player(team, slot).aceKind >= ACE_FIRST_NAMED) {
        match.m_assets.cutIn.drawAnimation(cutIn.animation, 0, kCutInY);
        match.m_assets.cutIn.drawFrame(CUT_IN_BORDER, 0, kCutInY);
    }
}

}  // namespace

void CScGameState::DrawObject() {
    // Ranked once, so that all the passes below agree on the order. Shadows get a pass of their
    // own before any footballer, or the shadow of a nearer player would fall on top of one farther
    // away.
    const DrawOrder order = rankByDepth(*this);
    drawLandingMark(*this);
    m_user.passTarget = choosePassTarget(*this);

    forEachPlayer(order, [this](int team, int slot) { DrawPlayerShadow(team, slot); });
    forEachPlayer(order, [this](int team, int slot) { DrawUserArrow(team, slot); });
    // The ball takes its turn among the footballers here, so those nearer than it are painted over
    // it.
    for (const int object : order) {
        if (object != kBallObject) {
            DrawPlayer(object / kPlayersOnPitch, object % kPlayersOnPitch);
        } else if (!m_display.ballBehindGoalLine) {
            DrawBall();
        }
    }
    // This pass comes last so that the cut-in covers footballers and ball alike.
    forEachPlayer(order, [this](int team, int slot) { drawCutIn(*this, team, slot); });
}
