// From the key that is down to what the user asks of his footballer.

#include <algorithm>

#include "hollin/match/flow/stage_steps.h"
#include "hollin/match/players/actor.h"
#include "hollin/match/rules/referee.h"

namespace {

/// The heading of each `GsVKey` up to the arrows.
constexpr int16_t CON_KEY_DIR[GSVK_RIGHT + 1] = {kNoHeading, 135, 180, 225, 90,         kNoHeading,
                                                 270,        45,  0,   315, kNoHeading, kNoHeading,
                                                 180,        0,   90,  270};

constexpr int kMostCharge = 7;
// The count is 1 in the frame of the press, so he sprints from the seventh frame on.
constexpr int kFramesBeforeSprint = 7;
// Two are taken off per frame: 30 covers the last frame of the key and 14 more, 50 that frame and
// 24 more.
constexpr int kShortDirectionHold = 30;
constexpr int kLongDirectionHold = 50;

int headingOfKey(int key) {
    return key >= GSVK_0 && key <= GSVK_RIGHT ? CON_KEY_DIR[key] : kNoHeading;
}

// Works through one frame of input. The steps of handle() pass the key and the direction on
// through m_input, and a step that uses one up clears it, so their order decides what a key does.
class PlayControls {
public:
    explicit PlayControls(CScGameState& match)
        : m_match(match),
          m_input(match.m_input),
          m_user(match.m_user),
          m_mode(match.m_restart.mode) {}

    void handle() const {
        if (isNewKey(m_input, GSVK_BACK)) {
            m_match.ChangeStage(STAGE_PAUSE);
            return;
        }
        if (isNewKey(m_input, GSVK_HASH)) {
            m_match.m_camera.followsUser = !m_match.m_camera.followsUser;
        }
        if (m_mode == SET_PIECE_PENALTY) {
            allowOnlyShot();
        } else if (isActionKey(m_input.keyNow) && teamMateHasBall()) {
            callToTeamMate();
        }
        // Asked again, since the step above may have taken the key away.
        if (isActionKey(m_input.keyNow)) {
            holdActionKey();
        }
        m_input.direction = headingOfKey(m_input.keyNow);
        // Aiming comes before holdDirection(), which would otherwise store the direction and go on
        // giving it after the key is up.
        if (m_mode != SET_PIECE_NONE && userHasBall()) {
            aim();
            stepUpToBall();
        }
        holdDirection();
        sprint();
    }

private:
    bool userHasBall() const {
        return m_match.isUserPlayer(m_match.ball().holderTeam, m_match.ball().holder);
    }
    CScPlayer& footballer() const { return m_match.player(kUserTeam, m_user.player); }

    // Holds in My League alone, where ChangePlayer() refuses to switch and the user has to ask the
    // holder for a shot or a pass.
    bool teamMateHasBall() const {
        return m_match.isMyLeague() && m_user.player != kNobody &&
               m_user.player != m_match.team(kUserTeam).nearest &&
               m_match.ball().holderTeam == kUserTeam;
    }

    void callToTeamMate() const {
        (m_input.keyNow == kShotKey ? m_user.shotRequest : m_user.passRequest) = true;
        m_input.keyNow = GSVK_INVALID;
    }

    void allowOnlyShot() const {
        // A released key waits in keyBefore, so a pass key let go earlier must be wiped there too.
        if (m_input.keyBefore == kPassKey || m_input.keyNow == kPassKey ||
            m_input.keyNow == kSpecialKey) {
            m_input.keyNow = GSVK_INVALID;
            m_input.keyBefore = GSVK_INVALID;
            m_input.holdCount = 0;
        }
    }

    void holdActionKey() const {
        const bool pressed = m_input.holdCount == 1;
        if (pressed) {
            m_user.actionTimer =
                m_input.keyNow == kShotKey ? UserControl::kShotTimer : UserControl::kPassTimer;
        }
        if (!userHasBall()) {
            // Without the ball an action key ends the direction held over from an earlier key;
            // with it the direction runs on while the kick is charged.
            m_input.directionHoldTime = 0;
        } else if (m_user.chargeAllowed) {
            // Held for ten frames, the charge goes 1, 2 and so on up to 7 and stays there.
            m_user.charge = pressed ? 1 : std::min(m_user.charge + 1, kMostCharge);
        }
    }

    /// At a set piece a direction key only turns the taker.
    void aim() const {
        if (m_input.direction != kNoHeading) {
            CScPlayer& taker = footballer();
            taker.facing = aimSetPiece(m_mode, taker.position, taker.facing, m_input.direction);
            m_input.direction = kNoHeading;
        }
    }

    /// He must face the ball to reach it, so his aim is kept apart until he has.
    void stepUpToBall() const {
        const bool released = (m_mode == SET_PIECE_FREE_KICK && isActionKey(m_input.keyBefore)) ||
                              (m_mode == SET_PIECE_PENALTY && m_input.keyBefore == kShotKey);
        CScPlayer& taker = footballer();
        if (!released || taker.motion != MOTION_STAND) {
            return;
        }
        const int towardsBall = headingTo(taker.position, m_match.ball().position);
        // Facing 90 with the ball at 120, he stores 90 and turns to 120. In the next frame he
        // faces the ball already, so 90 is kept and not overwritten by 120.
        if (m_user.aim == kNoHeading || taker.facing != towardsBall) {
            m_user.aim = taker.facing;
        }
        taker.facing = towardsBall;
    }

    void holdDirection() const {
        if (m_input.direction != kNoHeading) {
            m_input.heldDirection = m_input.direction;
            m_input.directionHoldTime =
                m_input.aimHoldOption == 1 ? kShortDirectionHold : kLongDirectionHold;
        }
        if (m_input.directionHoldTime > 0) {
            m_input.directionHoldTime -= 2;
            m_input.direction = m_input.heldDirection;
        }
    }

    void sprint() const {
        // A held-over direction is not enough: a key must still be down, and his motion must be
        // one that may be interrupted.
        if (m_user.player == kNobody || m_input.direction == kNoHeading ||
            m_input.keyNow == GSVK_INVALID || m_input.holdCount < kFramesBeforeSprint ||
            !CScGameState::playerImages().isInterruptible(footballer().motion)) {
            return;
        }
        m_match.SetMotion(kUserTeam, m_user.player, MOTION_SPRINT, MODE_FREE, 0);
        if (userHasBall()) {
            m_user.sprintLatch = SPRINT_LATCHED;
        }
    }

    CScGameState& m_match;
    MatchInput& m_input;
    UserControl& m_user;
    const eSetPieceMode m_mode;
};

}  // namespace

void handlePlayControls(CScGameState& match) {
    PlayControls(match).handle();
}

bool CScGameState::isDpad(int key) {
    // Number keys with a heading count as well, and OnKeyRelease() relies on that.
    return headingOfKey(key) != kNoHeading;
}

void CScGameState::ChangePlayer(int slot) {
    // Refused where the user is tied to one footballer, and while his keeper dives.
    if (isMyLeague() || m_shootOut.underWay() || slot == m_user.player ||
        m_restart.mode == SET_PIECE_PENALTY ||
        player(kUserTeam, kKeeperSlot).diveAngle != kNoHeading) {
        return;
    }
    // The charge, timer and latch belong to the footballer left behind, so the new one starts
    // without them.
    m_user.player = slot;
    m_user.charge = 0;
    m_user.actionTimer = 0;
    m_user.sprintLatch = SPRINT_UNLATCHED;
    m_user.chargeAllowed = true;
    m_input.directionHoldTime = 0;
    // The taker of a set piece stays on his spot.
    if (!m_restart.waiting || !ball().heldBy(kUserTeam, slot)) {
        player(kUserTeam, slot).motionMode = MODE_FREE;
    }
}
