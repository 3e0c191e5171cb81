// The ball, with its shadow, its trail and what a special shot makes of it.
#include <algorithm>

#include "hollin/match/draw/match_screen.h"
#include "hollin/match/players/actor.h"

namespace {

// Draws the ball each frame and, on the way, moves what belongs only to the picture. `DrawBall`
// lays down the shadow first, then chooses the special or the plain ball by the special timer, and
// puts the current effect on top. The phantom decoys take their steps and the effect counts down
// while being drawn, so both stand still when the ball is not drawn. The trail keeps no history:
// it is reckoned backwards from the ball's present heading and speed.
void drawTrail(CScGameState& match) {
    struct Ghost {
        int quarterStepsBehind;
        int strength;
    };
    // The faintest and furthest comes first, one and a half steps behind, so that brighter ghosts
    // lie over it.
    constexpr Ghost kGhosts[] = {{6, 64}, {3, 128}, {1, 192}};

    const CScBall& ball = match.ball();
    for (const auto [behind, strength] : kGhosts) {
        const ScP3D point = ball.position - GetMovePos(ball.heading, ball.speed * behind / 4) -
                            ScP3D(0, 0, ball.verticalSpeed * behind / 4);
        const ScP2D at = toScreen(match.m_camera.origin, point);
        match.m_assets.effects.drawAnimation(EFFECT_SHOT_TRAIL, at.x, at.y, DRAWOP_ADD, strength);
    }
}

void drawPlainBall(CScGameState& match) {
    constexpr int kPixelsPerSize = 60;
    if (match.m_ballEffect.countdown > 0 && match.m_ballEffect.animation == EFFECT_SHOT) {
        drawTrail(match);
    }
    const ScP3D position = match.ball().position;
    // The size grows by one for every 60 pixels of height up to the largest, so 59 pixels still
    // give 0 and 60 give 1.
    const int size = std::min(toPixels(position.z) / kPixelsPerSize, kBallSizes - 1);
    // The phase follows the position, so the ball turns as it moves and rests when it rests.
    // Without `abs` a negative sum would give a frame before the first.
    const int phase = std::abs(toPixels(position.x) + toPixels(position.y)) % kBallPhases;
    const ScP2D at = toScreen(match.m_camera.origin, position);
    match.m_assets.ui.drawFrame(UI_FIRST_BALL + kBallPhases * size + phase, at.x, at.y);
}

void drawSpecialPicture(const CScBall& ball, int heading, ScP2D at) {
    // The sign tells whether the picture is mirrored and the size which picture is taken; where
    // there is none, nothing is drawn.
    const int direction = Get8Dir(heading);
    if (CGxPZxAni* picture = ball.specialAnimation(std::abs(direction))) {
        picture->Draw(at.x, at.y, direction < 0 ? DRAWOP_FLIP : DRAWOP_COPY, FLIP_LEFT_RIGHT);
    }
}

/// Answers the heading of the last decoy, in which the real ball is then drawn.
int moveAndDrawPhantoms(CScGameState& match) {
    // Starts with the real ball's heading, which is the answer when there are no decoys.
    int heading = match.ball().heading;
    for (const std::unique_ptr<CScBall>& phantom : match.m_phantomBalls) {
        if (!phantom) {
            continue;
        }
        heading = phantom->heading;
        phantom->Update(false);
        phantom->Update(false);
        const ScP2D at = toScreen(match.m_camera.origin, phantom->position);
        // The pictures come from the real ball; a decoy lends only its place and heading.
        drawSpecialPicture(match.ball(), heading, at);
        emitParticles("007.ptc", PARTICLE_PHANTOM_GLOW, at);
    }
    return heading;
}

void emitSpecialParticles(CScGameState& match, ScP2D at) {
    const CScBall& ball = match.ball();
    if (ball.specialKind == SPECIAL_BALL_CANNON) {
        // Flames trail at two thirds, four thirds and seven thirds of a step behind the ball.
        for (const int thirdsOfStep : {2, 4, 7}) {
            const ScP3D point =
                ball.position - GetMovePos(ball.heading, ball.speed) * thirdsOfStep / 3;
            emitParticles("007.ptc", PARTICLE_CANNON_FLAME, toScreen(match.m_camera.origin, point));
        }
    } else if (ball.specialKind == SPECIAL_BALL_DRIFTING && match.m_stage.frame % 4 == 0) {
        emitParticles("006.ptc", PARTICLE_DRIFTING_SPARK, at);
    } else if (ball.specialKind == SPECIAL_BALL_DASH) {
        emitParticles("007.ptc", PARTICLE_DASH_FLAME, at);
    }
}

void drawSpecialBall(CScGameState& match) {
    CScBall& ball = match.ball();
    if (!ball.hasSpecialPictures()) {
        // Passing the ball's own kind and remaining timer gets the pictures without starting the
        // shot's time again.
        ball.SetSpecialBall(ball.specialKind, ball.specialTimer);
    }
    const int heading =
        ball.specialKind == SPECIAL_BALL_PHANTOM ? moveAndDrawPhantoms(match) : ball.heading;
    const ScP2D at = toScreen(match.m_camera.origin, ball.position);
    drawSpecialPicture(ball, heading, at);
    emitSpecialParticles(match, at);
}

}  // namespace

void CScGameState::DrawBall() {
    // Returning here also leaves the effect's countdown as it is.
    if (m_possession.keeperHolds) {
        return;
    }
    // The last argument leaves out the height, so the shadow stays on the grass below a flying
    // ball.
    const ScP2D ground = toScreen(m_camera.origin, ball().position, false);
    m_assets.ground.drawFrame(GROUND_BALL_SHADOW, ground.x, ground.y + 1, DRAWOP_BLEND,
                              kShadowWeight);
    if (ball().specialTimer > 0) {
        drawSpecialBall(*this);
    } else {
        drawPlainBall(*this);
    }
    if (m_ballEffect.countdown > 0) {
        const ScP2D at = toScreen(m_camera.origin, m_ballEffect.point);
        m_assets.effects.playAnimation(m_ballEffect.animation, at.x, at.y, DRAWOP_ADD,
                                       kEffectStrength);
        --m_ballEffect.countdown;
    }
}
