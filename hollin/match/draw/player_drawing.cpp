// One footballer: his shadow, the markers around him, his body and the effects that he gives off.
#include <algorithm>

#include "hollin/gamesys/shared/static_data.h"
#include "hollin/match/draw/match_screen.h"
#include "hollin/match/players/actor.h"

namespace {

bool isInView(ScP2D point) {
    // A point is where the footballer stands, so his body may still reach into the screen when the
    // point is just outside.
    constexpr int kMargin = 30;
    return point.x >= -kMargin && point.x <= screenWidth() + kMargin && point.y >= -kMargin &&
           point.y <= screenHeight() + kMargin;
}

int arrowFrame(int heading) {
    // Rounds to the nearest arrow by adding 7 degrees: headings 0 to 7 give frame 47, 8 gives 48,
    // and 353 wraps round to 47 again. A negative remainder is raised to 0, which keeps the frame
    // inside the set.
    return UI_FIRST_ARROW + std::max((heading + kArrowDegrees / 2) % 360, 0) / kArrowDegrees;
}

/// Moves a point that is at or beyond the screen's border to where its pointer is drawn.
ScreenEdge pullOntoScreen(ScP2D& point) {
    constexpr ScreenEdge kEdges[3][3] = {{EDGE_TOP_LEFT, EDGE_TOP, EDGE_TOP_RIGHT},
                                         {EDGE_LEFT, EDGE_NONE, EDGE_RIGHT},
                                         {EDGE_BOTTOM_LEFT, EDGE_BOTTOM, EDGE_BOTTOM_RIGHT}};
    // Column 1 and row 1 mean that the point is well inside, and that coordinate is kept. On a
    // screen 400 wide, an x of 395 falls in column 2 and is drawn at 385. The bottom row stops 38
    // pixels above the border, higher than the 23 at the top.
    const int column = point.x < 10 ? 0 : point.x < screenWidth() - 9 ? 1 : 2;
    const int row = point.y < 20 ? 0 : point.y < screenHeight() - 19 ? 1 : 2;
    const int xs[] = {15, point.x, screenWidth() - 15};
    const int ys[] = {23, point.y, screenHeight() - 38};
    point = {xs[column], ys[row]};
    return kEdges[row][column];
}

constexpr bool showsKickGauge(int motion) {
    // The first comparison relies on the order of the motions: whatever is numbered up to
    // `MOTION_HEADER` shows the gauge.
    return motion <= MOTION_HEADER || motion == MOTION_THROW_IN || motion == MOTION_HOLD_BALL ||
           isKick(motion) || isPass(motion);
}

/// The stages in which the pitch lies behind a panel.
constexpr bool isCovered(eGameStateType stage) {
    return stage == STAGE_PERIOD_END || stage == STAGE_PERIOD_RESULT || stage == STAGE_PAUSE ||
           stage == STAGE_SETTING || stage == STAGE_FROZEN;
}

// An `Actor` together with the place on the screen where its footballer is seen. `DrawPlayer`
// makes one for a single drawing, after it has ruled out footballers who are sent off or out of
// view.
class Figure : private Actor {
public:
    Figure(const Actor& actor, ScP2D at) : Actor(actor), m_at(at) {}

    // The order is the stacking: markers and arrows lie under the body. The aura and the sparks
    // merely create emitters here, and `DrawParticle` shows them later. The darkening comes last,
    // so it covers this footballer and whatever was drawn before him.
    void draw() const {
        drawMarkers();
        const int signedAnimation = pickAnimation();
        // The sign carries the mirroring: -12 is animation 12 flipped left to right.
        const int animation = std::abs(signedAnimation);
        drawSetPieceArrows();
        images.Draw(number(), animation, signedAnimation < 0, m_at.x, m_at.y);
        emitAura();
        emitWindUpSparks(animation);
        darkenForCutIn();
    }

private:
    void drawUiFrame(int frame) const { match.m_assets.ui.drawFrame(frame, m_at.x, m_at.y); }

    void drawMarkers() const {
        if (team == kOpponentTeam) {
            if (isNearest()) {
                drawUiFrame(UI_NEAREST_OPPONENT);
            }
            return;
        }
        // May be true after the hint has run out. `DrawCurDir` checks the countdown itself and
        // then goes back to the ordinary marker.
        const bool calls = match.m_hint.player == slot;
        if (isUser()) {
            drawSpeedEffect();
            const int marker =
                side() == 1 ? MARKER_USER_ATTACKING_RIGHT : MARKER_USER_ATTACKING_LEFT;
            match.DrawCurDir(m_at.x, m_at.y, marker, UI_USER_POINTERS, calls);
            drawKickGauge();
        } else if (slot == match.m_user.passTarget) {
            match.DrawCurDir(m_at.x, m_at.y, MARKER_RECEIVER, UI_RECEIVER_POINTERS, calls);
        } else if (calls && match.m_hint.countdown > 0) {
            // The two zeros are never drawn: with the countdown above 0, `DrawCurDir` either shows
            // the hint or nothing.
            match.DrawCurDir(m_at.x, m_at.y, 0, 0, true);
        }
    }

    void drawSpeedEffect() const {
        if (me.motion != MOTION_SPRINT && me.motion != MOTION_SLIDE) {
            return;
        }
        const int first = me.motion == MOTION_SLIDE ? EFFECT_FIRST_SLIDE : EFFECT_FIRST_SPRINT;
        // A negative distance along the heading puts the effect 10 pixels behind him.
        const ScP3D behind = GetMovePos(me.facing, pixels(-10)) / kUnitsPerPixel;
        match.m_assets.effects.playAnimation(first + Mod(Get8Dir(me.facing), 8), m_at.x + behind.x,
                                             m_at.y + behind.y, DRAWOP_ADD, kEffectStrength);
    }

    void drawKickGauge() const {
        constexpr int kWidth = 20;
        constexpr int kHeight = 3;
        constexpr int kFullCharge = 7;
        constexpr Pixel16 kEmpty = MC_grpGetPixelFromRGB(159, 159, 159);
        constexpr Pixel16 kPassing = MC_grpGetPixelFromRGB(0, 0, 255);
        constexpr Pixel16 kShooting = MC_grpGetPixelFromRGB(255, 0, 0);

        const UserControl& user = match.m_user;
        if (!showsKickGauge(me.motion) || user.charge <= 0) {
            return;
        }
        CGsGraphics& graphics = CGsGraphics::instance();
        const int x = m_at.x - kWidth / 2;
        const int y = m_at.y + 9;
        graphics.DrawRect(x - 1, y - 1, kWidth + 1, kHeight + 1, kPixelBlack);
        graphics.DrawFillRect(x, y, kWidth, kHeight, kEmpty);

        // The key of the frame before counts too, so the bar does not vanish in the frame in which
        // the key is let go.
        const auto isHeld = [&input = match.m_input](int key) {
            return input.keyNow == key || input.keyBefore == key;
        };
        if (isHeld(kPassKey) || isHeld(kShotKey) || user.chargeCopy > 0) {
            // The pass key decides first, then the shot key. With neither held, the bar lives on
            // through `chargeCopy` and takes its colour from the motion under way.
            const bool passing = isHeld(kPassKey) || (!isHeld(kShotKey) && isPass(me.motion));
            // Multiplies before dividing, as 3 / 7 alone would be 0. A charge of 3 fills 8 of the
            // 20 pixels, and 7 fills the bar.
            graphics.DrawFillRect(x, y, user.charge * kWidth / kFullCharge, kHeight,
                                  passing ? kPassing : kShooting);
        }
    }

    /// In some modes he is drawn watching the ball, whichever way he moves.
    int pickAnimation() const {
        const int facing = me.facing;
        // The facing is replaced just for the choice of the animation and put back below. If it
        // were left changed, his movement and his arrow would follow the ball as well.
        if (me.motionMode == MODE_LOCKED ||
            (me.motionMode == MODE_STEADY && me.motion != MOTION_SPRINT)) {
            me.facing = headingTo(me.position, ball.position);
        }
        const int animation = me.GetAniIdx();
        me.facing = facing;
        return animation;
    }

    void drawSetPieceArrows() const {
        const eSetPieceMode mode = match.m_restart.mode;
        if (!isUser() || mode == SET_PIECE_NONE) {
            return;
        }
        if (hasBall() && (me.motion == MOTION_THROW_IN || me.motion == MOTION_STAND)) {
            drawUiFrame(arrowFrame(me.facing));
        }
        // The user's keeper gets two arrows at a penalty against him, frames 47 and 59, for
        // headings 0 and 180.
        if (mode == SET_PIECE_PENALTY && slot == kKeeperSlot && ball.holderTeam == kOpponentTeam) {
            drawUiFrame(arrowFrame(0));
            drawUiFrame(arrowFrame(180));
        }
    }

    void emitAura() const {
        constexpr int kFramesBetween = 6;
        const int aura = CSStatic::SGameDataSet.created.specialSkill;
        // A new emitter every sixth frame of the stage, for the created player alone. A negative
        // skill means that he has no aura.
        if (!isCovered(match.m_stage.type) && match.m_stage.frame % kFramesBetween == 0 &&
            mates().playerIds[slot] == kCreatedPlayerId && aura >= 0) {
            emitParticles("004.ptc", PARTICLE_FIRST_AURA + aura, m_at);
        }
    }

    void emitWindUpSparks(int animation) const {
        const bool dashing = me.motion == windUpMotion(SPECIAL_BALL_DASH);
        if (!dashing && me.motion != windUpMotion(SPECIAL_BALL_DRIFTING)) {
            return;
        }
        const int tick = images.elapsedTicks(number(), animation);
        // Tests for exact ticks, so that a wind-up gives off one puff at tick 3, or two at 3 and 6
        // for the other shot, rather than one in each frame.
        if (dashing && tick == 3) {
            emitParticles("005.ptc", PARTICLE_DASH_DUST, m_at);
        } else if (!dashing && (tick == 3 || tick == 6)) {
            emitParticles("006.ptc", PARTICLE_DRIFTING_SPARK, m_at);
        }
    }

    /// The created player has no picture to cut in.
    void darkenForCutIn() const {
        const CutIn& cutIn = match.m_cutIn;
        if (cutIn.countdown > 0 && cutIn.player == CutIn::number(team, slot) &&
            me.aceKind < ACE_FIRST_NAMED) {
            // Starts at level 0 when the countdown is full and gets one level darker with each
            // count that passes.
            darkenScreen(CutIn::kFrames - cutIn.countdown);
        }
    }

    ScP2D m_at;
};

}  // namespace

void CScGameState::DrawPlayerShadow(int team, int slot) {
    const CScPlayer& footballer = player(team, slot);
    // Leaves out the height, so the shadow stays on the grass while the footballer is in the air.
    const ScP2D at = toScreen(m_camera.origin, footballer.position, false);
    if (footballer.sentOff || !isInView(at)) {
        return;
    }
    m_assets.ground.drawFrame(GROUND_PLAYER_SHADOW, at.x, at.y, DRAWOP_BLEND, kShadowWeight);
    if (isUserPlayer(team, slot)) {
        m_assets.ui.drawAnimation(MARKER_USER_RING + m_input.aimHoldOption, at.x, at.y);
    }
}

void CScGameState::DrawUserArrow(int team, int slot) {
    const CScPlayer& footballer = player(team, slot);
    if (isUserPlayer(team, slot) && !footballer.sentOff && m_input.directionHoldTime > 0) {
        const ScP2D at = toScreen(m_camera.origin, footballer.position);
        m_assets.ui.drawFrame(arrowFrame(footballer.facing), at.x, at.y);
    }
}

void CScGameState::DrawPlayer(int team, int slot) {
    const Actor actor(*this, team, slot);
    const ScP2D at = toScreen(m_camera.origin, actor.me.position);
    if (!actor.me.sentOff && isInView(at)) {
        Figure(actor, at).draw();
    }
}

void CScGameState::DrawCurDir(int x, int y, int animation, int edgeFrameBase, bool callMarker) {
    ScP2D at{x, y};
    const ScreenEdge edge = pullOntoScreen(at);
    // A hint takes the place of the ordinary marker. One that is held back draws nothing in this
    // frame and keeps its countdown, so it still has its full time once it can be shown.
    if (callMarker && m_hint.countdown > 0) {
        const bool heldBack = (m_hint.kind == HINT_TIRED && edge != EDGE_NONE) ||
                              (m_hint.kind == HINT_OFFSIDE && m_offside.exempt);
        if (!heldBack) {
            m_assets.ui.playAnimation(MARKER_FIRST_HINT + m_hint.kind, at.x, at.y);
            --m_hint.countdown;
        }
    } else if (edge == EDGE_NONE) {
        m_assets.ui.playAnimation(animation, at.x, at.y);
    } else {
        // The edge is added to the base: the user's pointer at the right border is 4 + 7, frame
        // 11. `EDGE_NONE` never gets here.
        m_assets.ui.drawFrame(edgeFrameBase + edge, at.x, at.y);
    }
}
