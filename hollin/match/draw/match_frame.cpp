// The order of the layers of one frame of the match.
#include "hollin/gamesys/particles/particle_manager.h"
#include "hollin/match/draw/match_screen.h"
#include "hollin/match/draw/overlays.h"
#include "hollin/match/draw/player_images.h"
#include "hollin/match/game_state.h"
#include "hollin/platform/mc/platform_size.h"

namespace {

constexpr ScP2D kScreenCentre{kFrameWidth / 2, kFrameHeight / 2};
/// The frame of a freeze on which the substitutes' pictures are loaded.
constexpr int kFreezeFrames = 7;
// A positive `changeBoxTimer` divided by this gives the index of the change on show: 1 to 24 is
// change 0, and 25 to 49 is change 1.
constexpr int kFramesPerChange = 25;
constexpr int kTutorialLoadingFrames = 2;

/// The substitution that is being announced for a team; nobody's when there is none.
SlotPair announcedChange(const Substitutions& substitutions, int team) {
    const int change = substitutions.changeBoxTimer / kFramesPerChange;
    const bool announcing = substitutions.changeBoxTimer > 0 && change < kSubstitutionLimit;
    return announcing ? substitutions.planned[team][change] : SlotPair{};
}

int featuredPlayer(CScGameState& match, int team) {
    // In a shoot-out the user's side shows the player of the restart. Otherwise it shows the
    // footballer under control and, when there is nobody, the team's nearest one, as for the
    // opponents.
    if (team == kUserTeam && match.m_stage.type == STAGE_PSO) {
        return match.m_restart.player;
    }
    const bool controlled = team == kUserTeam && match.m_user.player != kNobody;
    return controlled ? match.m_user.player : match.team(team).nearest;
}

void drawSideBox(CScGameState& match, int team, int side) {
    constexpr int kRightChangeBoxX = 369;
    const SlotPair change = announcedChange(match.m_substitutions, team);
    if (change.first > kKeeperSlot) {
        match.DrawChangeBox(side * kRightChangeBoxX, 36, team, change.first, change.second);
    } else {
        match.DrawInfoBox(side, 10, team, featuredPlayer(match, team));
    }
}

// Moves the timer on by one frame. The sequence ends at the first index where neither team has a
// change, so the planned changes must be stored without gaps. A timer of 0 means that nothing is
// being announced, and this function does not start one.
void advanceAnnouncements(CScGameState& match) {
    Substitutions& substitutions = match.m_substitutions;
    if (substitutions.changeBoxTimer <= 0) {
        return;
    }
    ++substitutions.changeBoxTimer;
    if (announcedChange(substitutions, kUserTeam).first < 0 &&
        announcedChange(substitutions, kOpponentTeam).first < 0) {
        substitutions.changeBoxTimer = 0;
        match.AIChangeClear();
    }
}

void drawMatchBoxes(CScGameState& match) {
    match.DrawMiniMap(screenWidth() / 2, screenHeight() - 25);
    const int userSide = match.leftTeam() == kUserTeam ? 0 : 1;
    drawSideBox(match, kUserTeam, userSide);
    drawSideBox(match, kOpponentTeam, 1 - userSide);
    // Runs after both boxes, so that the two teams show the same index within a frame.
    advanceAnnouncements(match);
}

void drawShootOutBoxes(CScGameState& match) {
    const int kickers = match.leftTeam();
    drawSideBox(match, kickers, 0);
    match.DrawPSOBox(screenWidth() - match.m_assets.ui.imageWidth(UI_IMAGE_SHOOT_OUT_ROWS) - 50,
                     40);
    if (kickers == kOpponentTeam) {
        advanceAnnouncements(match);
    }
}

/// Hides the jump of the footballers to their places.
void fadeIntoRestart(const MatchStage& stage) {
    constexpr int kFirstFrame = 21;
    // Frames 21 to 25 of a restart keep 14, 11, 8, 5 and 2 sixteenths of the brightness. Frame 26
    // is back at full brightness.
    constexpr int kLevels[] = {14, 11, 8, 5, 2};
    const int step = stage.frame - kFirstFrame;
    if (isRestartStage(stage.type) && step >= 0 && step < static_cast<int>(std::size(kLevels))) {
        FadeOut16(screenWidth(), screenHeight(), kLevels[step]);
    }
}

}  // namespace

int CScGameState::DrawMain() {
    if (m_stage.type == STAGE_TUTORIAL && m_stage.frame < kTutorialLoadingFrames) {
        m_assets.tutorial.load();
        m_assets.loadTutorialTable();
    } else {
        if (m_stage.type != STAGE_SETTING && m_stage.type != STAGE_FROZEN) {
            DrawMainAll(m_stage.type == STAGE_PSO ? 1 : 0);
        }
        drawStageOverlay(*this);
    }
    // Particles come after the overlay, and the fade comes last so that it darkens both of them
    // along with the pitch.
    DrawParticle();
    fadeIntoRestart(m_stage);
    return 0;
}

void CScGameState::DrawMainAll(int shootOut) {
    // Must be set before anything is drawn: the pitch and the footballers are placed relative to
    // this origin.
    m_camera.origin = {kScreenCentre.x - m_camera.centre.x, kScreenCentre.y - m_camera.centre.y};
    DrawBack();
    // A freeze counts up from 1. Counts 1 to 6 leave out the objects and show banner frames 0 to
    // 5. At 7 the pictures are loaded and the count returns to 0, so the objects are drawn again
    // in that same frame.
    if (m_freeze >= kFreezeFrames) {
        playerImages().Load(true);
        m_freeze = 0;
    }
    if (m_freeze == 0) {
        DrawObject();
    }
    DrawTopUI();
    if (shootOut != 0) {
        drawShootOutBoxes(*this);
    } else {
        drawMatchBoxes(*this);
    }
    drawFatigueMessage(*this);
    if (m_freeze > 0) {
        DrawBallOutEff(BANNER_SUBSTITUTION, m_freeze - 1, DRAWOP_COPY, 0, true);
        ++m_freeze;
    }
    drawFastForwardButton(*this);
}

int CScGameState::DrawParticle() {
    CGsParticleMgr::instance().DrawAll();
    return 0;
}
