// Where a footballer belongs in open play. The team moves as a block that follows the ball.
//
// Depths are per cent of a half, positive towards the goal that the team attacks.

#include <algorithm>

#include "hollin/match/players/actor.h"

namespace {

// Depths of the rearmost and foremost lines. The midfield is placed between them.
struct Block {
    int back;
    int front;
};

struct ZoneBlocks {
    Block attacking;
    Block defending;
};

/// By the ball's zone.
constexpr ZoneBlocks FORMATION_AREA[] = {
    {{0, 85}, {-20, 50}},    {{-10, 80}, {-35, 45}},  {{-20, 75}, {-35, 40}},
    {{-30, 50}, {-55, 25}},  {{-35, 40}, {-65, 20}},  {{-45, 35}, {-75, -5}},
    {{-55, 30}, {-75, -10}}, {{-60, 20}, {-80, -15}},
};
constexpr Block kNeutralBlock = {-60, 60};
// The keeper's depth is fixed and does not move with the block.
constexpr int kKeeperDepth = -98;
constexpr int kDeepestRun = 87;

struct Place {
    int depth;
    int widthPercent;
};

Block blockOf(const Actor& actor) {
    // Returns before the strategy shift, so the neutral block is the same for both teams.
    if (actor.ball.holderTeam == kNobody || actor.match.m_possession.keeperHolds) {
        return kNeutralBlock;
    }
    // The table has eight rows in the order of the zone constants, so zoneOf must give 0 to 7.
    const ZoneBlocks& zone = FORMATION_AREA[actor.zoneOf(actor.ball.position)];
    const Block block = actor.teamHasBall() ? zone.attacking : zone.defending;
    // Both edges move together, so the block keeps its length. Strategy 2 is neutral, 0 drops the
    // user's team by 20 and 4 pushes it up by 20.
    const int shift = actor.team == kUserTeam ? actor.match.m_strategy * 10 - 20 : 0;
    return {block.back + shift, block.front + shift};
}

/// A depth of 0 stands for the middle of the block.
int midfieldDepth(const Actor& actor, Block block, int depth = 0) {
    // The team stands 2 further up with the ball and 2 further back without it. A caller whose own
    // sum comes to exactly 0 gets the middle of the block instead.
    return (depth != 0 ? depth : (block.back + block.front) / 2) + (actor.teamHasBall() ? 2 : -2);
}

// Two fifths of the way from back to front: a block of -20 to 75 gives 18, where the middle would
// be 27.
int holdingDepth(const Actor& actor, Block block) {
    return midfieldDepth(actor, block, (3 * block.back + 2 * block.front) / 5);
}

int lineDepth(const Actor& actor, Block block) {
    switch (actor.me.place.line) {
        case LINE_KEEPER:
            return kKeeperDepth;
        case LINE_DEFENCE:
            return block.back;
        case LINE_MIDFIELD:
            return midfieldDepth(actor, block);
        default:
            return block.front;
    }
}

/// Level with the ball or the offside line, whichever is further from the centre line.
int boxRunDepth(const Actor& actor) {
    // Turns a pitch x into a depth. The sign makes the goal that the team attacks positive
    // whichever side it plays from.
    const auto depthOf = [&](int x) { return -DirF[actor.side()] * x * 100 / kGoalLineX; };
    const int ball = depthOf(actor.ball.position.x);
    const int line = depthOf(actor.match.m_offside.line[otherTeam(actor.team)]);
    // The limit keeps the run short of the goal line: a line at 92 gives 87, one at 75 stays 75.
    return std::min(std::abs(ball) > std::abs(line) ? ball : line, kDeepestRun);
}

// `zone` is the player's own, while `block` follows the ball's zone. Cases not caught here, such
// as defenders, fall through to the plain depth of their line at full width.
Place attackingPlace(const Actor& actor, Block block, ePosAreaType zone) {
    const FormationPlace& place = actor.me.place;
    const bool forward = place.line == LINE_ATTACK;
    const auto winger = [&](int depth) { return midfieldDepth(actor, block, depth); };
    if (zone == AREA_ATTACK_FLANK && !actor.hasBall()) {
        if (forward) {
            // A width of 15 per cent draws the forwards in to the middle of the goal.
            return {boxRunDepth(actor), 15};
        }
        if (place.line == LINE_MIDFIELD) {
            return {place.wide ? midfieldDepth(actor, block) : holdingDepth(actor, block), 70};
        }
    } else if (zone == AREA_ATTACK_APPROACH && (forward || place.wide)) {
        // Goes a quarter beyond the front of the block: a front of 50 gives 62. A winger gets 2
        // more through midfieldDepth.
        const int depth = 5 * block.front / 4;
        return forward ? Place{depth, 60} : Place{winger(depth), 103};
    } else if (zone == AREA_ATTACK_MIDDLE && (forward || place.wide)) {
        return forward ? Place{5 * block.front / 4, 70} : Place{winger(block.front), 110};
    } else if (zone == AREA_OWN_MIDDLE && (forward || place.wide)) {
        return forward ? Place{4 * block.front / 3, 80}
                       : Place{winger((3 * block.front + block.back) / 4), 105};
    }
    return {lineDepth(actor, block), 100};
}

Place defendingPlace(const Actor& actor, Block block, ePosAreaType zone) {
    // Central midfielders drop towards the defence while they are in either middle zone.
    const bool holdsMiddle = actor.me.place.line == LINE_MIDFIELD && !actor.me.place.wide &&
                             (zone == AREA_ATTACK_MIDDLE || zone == AREA_OWN_MIDDLE);
    // The team narrows in front of its own goal and spreads out on its own flanks.
    const int width = zone == AREA_OWN_BOX ? 85 : zone == AREA_OWN_FLANK ? 110 : 100;
    return {holdsMiddle ? holdingDepth(actor, block) : lineDepth(actor, block), width};
}

}  // namespace

ScP3D CScGameState::GetDefualtPos(int team, int slot) {
    const Actor actor(*this, team, slot);
    const Block block = blockOf(actor);
    const ePosAreaType zone = actor.zoneOf(actor.me.position);
    const Place place = actor.teamHasBall() ? attackingPlace(actor, block, zone)
                                            : defendingPlace(actor, block, zone);
    // Everyone, the keeper included, slides sideways with the ball, by 100 when it is on the touch
    // line.
    const int towardsBall = ball().position.y * 100 / kTouchLineY;
    // forward() takes thousandths, so a depth of 50 per cent is passed as 500.
    return actor.forward(10 * place.depth,
                         actor.me.place.width * place.widthPercent / 10 + towardsBall);
}
