// What each stage of the match shows over the pitch.
#include <algorithm>

#include "hollin/gamesys/particles/particle_manager.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/gamesys/sound/sound.h"
#include "hollin/gfx/random.h"
#include "hollin/match/draw/match_screen.h"
#include "hollin/match/draw/overlays.h"
#include "hollin/match/game_state.h"
#include "hollin/match/settings/match_settings.h"
#include "hollin/platform/jni/java_bridge.h"

namespace {

/// By stage, from the throw-in on.
constexpr GameUiAnimation kRestartBanners[] = {
    BANNER_THROW_IN, BANNER_GOAL_KICK,   BANNER_CORNER,   BANNER_FOUL,   BANNER_FREE_KICK,
    BANNER_OFFSIDE,  BANNER_YELLOW_CARD, BANNER_RED_CARD, BANNER_PENALTY};

// Clears the emitters of the shared particle manager whatever made them, so leftover confetti does
// not go on over the panels and menus.
void deleteEmitters() {
    CGsParticleMgr::instance().DeleteAllEmitter();
}

// The picture is drawn by lot on frame 0 and kept in m_display, so the later frames show the same
// one. The start prompt blinks between two frames: frames 0 to 3 give the first, 4 to 7 the
// second, then again from the start.
void drawIntro(CScGameState& match) {
    constexpr int kBrightest = 6;
    constexpr int kFramesPerPrompt = 4;
    const int frame = match.m_stage.frame;
    FadeOut16(screenWidth(), screenHeight(), std::min(frame, kBrightest));
    if (frame == 0) {
        match.m_display.introPicture = Random(kIntroPictures);
    }
    const int first = match.isMyLeague() ? UI_FIRST_MY_LEAGUE_INTRO : UI_FIRST_INTRO;
    match.m_assets.ui.drawFrame(first + match.m_display.introPicture, 0, 0);
    match.m_assets.ui.drawFrame(UI_FIRST_START_PROMPT + (frame / kFramesPerPrompt & 1), 0, 0);
}

// The intro belongs to the opening kick-off alone, which is recognised by the first half with no
// goals on either side. A kick-off after a goal, or in a later period, fades and then shows its
// banner from frame 21.
void drawKickOff(CScGameState& match) {
    constexpr int kBannerFrame = 21;
    if (match.m_clock.period == PERIOD_FIRST_HALF && match.m_records[kUserTeam].goals == 0 &&
        match.m_records[kOpponentTeam].goals == 0) {
        drawIntro(match);
        return;
    }
    const int frame = match.m_stage.frame;
    FadeOut16(screenWidth(), screenHeight(), frame);
    if (frame >= kBannerFrame) {
        match.DrawBallOutEff(BANNER_KICK_OFF, frame - kBannerFrame, DRAWOP_COPY, 0, false);
    }
}

// Periods go in pairs, so an even one ends with the half-time banner and an odd one with time up.
// This holds for extra time as well.
int periodBanner(const CScGameState& match) {
    return (match.m_clock.period & 1) == 0 ? BANNER_HALF_TIME : BANNER_TIME_UP;
}

// A decided match goes to the full-time panel; any other period end shows its banner up to frame
// 23. The shade grows by one every three frames, from 0 to 23 / 3 = 7, just short of the 8 used
// behind the statistics.
void drawPeriodEnd(CScGameState& match) {
    constexpr int kLastBannerFrame = 23;
    deleteEmitters();
    // The test makes the change of pictures happen once. The pad is given up before the panels are
    // loaded, so the two need not be held together.
    if (!match.m_assets.panels.isLoaded()) {
        match.m_assets.pad.release();
        match.m_assets.panels.load();
    }
    const int frame = match.m_stage.frame;
    if (match.isDecided()) {
        drawFullTime(match);
    } else if (frame <= kLastBannerFrame) {
        darkenScreen(frame / 3);
        match.DrawBallOutEff(periodBanner(match), frame, DRAWOP_COPY, 0, true);
    }
}

// The banner goes first so that the shade and the box of the statistics lie over it. It is not
// advanced here, so it stands still.
void drawPeriodResult(CScGameState& match) {
    deleteEmitters();
    match.m_assets.ui.drawAnimation(periodBanner(match), 0, 0);
    drawStatistics(match);
}

void drawRestartBanner(CScGameState& match) {
    constexpr int kBannerFrame = 4;
    const MatchStage& stage = match.m_stage;
    if (stage.frame >= kBannerFrame) {
        // The stage's distance from STAGE_THROWIN is the index, so the banners must follow the
        // order of the stages without a gap. The caller lets only restart stages through.
        match.DrawBallOutEff(kRestartBanners[stage.type - STAGE_THROWIN],
                             stage.frame - kBannerFrame, DRAWOP_COPY, 0, true);
    }
}

void drawMissionStart(CScGameState& match) {
    const MissionSetup& mission = CSStatic::SGameDataSet.mission;
    constexpr int kTitleBytes = sizeof mission.title;
    match.m_assets.pad.release();
    match.m_assets.panels.load().drawFrame(PANEL_MISSION, 0, 0);
    // Centres the title: on a screen 400 wide, a text of 120 starts at 200 - 60 = 140.
    const int x = screenWidth() / 2 - textWidth(mission.title, kTitleBytes) / 2;
    drawText(mission.title, kTitleBytes, x, 132, kPixelWhite);
}

// The sound is reserved on frame 1 only, while the pad's release and the panels' load are repeated
// on each frame. The verdict advances up to frame 25 and then holds its picture.
void drawMissionEnd(CScGameState& match) {
    constexpr int kMovingFrames = 26;
    const bool accomplished = CSStatic::SGameDataSet.mission.accomplished;
    match.m_assets.pad.release();
    if (match.m_stage.frame == 1) {
        CGsSound::instance().Reserve(accomplished ? SOUND_LEFT_TEAM_WINS : SOUND_LEFT_TEAM_LOSES);
    }
    const int verdict = accomplished ? PANEL_MISSION_ACCOMPLISHED : PANEL_MISSION_FAILED;
    match.m_assets.panels.load().drawAnimation(verdict, 0, 0);
    if (match.m_stage.frame < kMovingFrames) {
        match.m_assets.panels.advance(verdict);
    }
}

// Negative progress means that a panel is being shown; from 0 on the pupil plays, and needs the
// pad and the match controls.
void drawTutorial(CScGameState& match) {
    if (match.m_tutorial.progress < 0) {
        drawTutorialPanel(match);
    } else {
        drawPad(match);
        changeUIStatus(UI_STATUS_MATCH_CONTROLS);
    }
}

}  // namespace

// Picks the overlay by stage. Stages with full-screen menus first drop the emitters, and the pause
// also gives up the pad's pictures. Restart stages share one function through the default branch;
// a stage that fits nowhere draws nothing.
void drawStageOverlay(CScGameState& match) {
    switch (match.m_stage.type) {
        case STAGE_PLAY:
            return drawPad(match);
        case STAGE_KICKOFF:
            return drawKickOff(match);
        case STAGE_PERIOD_END:
            return drawPeriodEnd(match);
        case STAGE_PERIOD_RESULT:
            return drawPeriodResult(match);
        case STAGE_GOAL:
            return drawGoalCelebration(match);
        case STAGE_PSO:
            return drawShootOutScore(match);
        case STAGE_MISSION_START:
            return drawMissionStart(match);
        case STAGE_MISSION_END:
            return drawMissionEnd(match);
        case STAGE_PAUSE:
            match.m_assets.pad.release();
            deleteEmitters();
            return drawPauseMenu(match);
        case STAGE_SETTING:
        case STAGE_FROZEN:
            deleteEmitters();
            CScGameingSetting::instance().Draw();
            return;
        case STAGE_TUTORIAL:
            return drawTutorial(match);
        default:
            if (isRestartStage(match.m_stage.type)) {
                drawRestartBanner(match);
            }
    }
}

// The frame counts from the banner's own start, not the stage's. A caller should begin at 0, which
// rewinds the animation, and go up one at a time, since each call draws the present picture and
// then advances it. Frames 0 to 24 advance, and later ones hold the picture. If asked for, the
// flash plays over the banner on frames 5 to 11, having been rewound on frame 5.
void CScGameState::DrawBallOutEff(int animation, int frame, enumDrawOP op, int param, bool flash) {
    constexpr int kBannerX = 120;
    constexpr int kMovingFrames = 25;
    constexpr int kFirstFlashFrame = 5;
    constexpr int kLastFlashFrame = 11;

    MatchPackage& ui = m_assets.ui;
    if (frame == 0) {
        ui.rewind(animation);
    } else if (frame == kFirstFlashFrame) {
        ui.rewind(BANNER_FLASH);
    }
    ui.drawAnimation(animation, kBannerX, 0, op, param);
    if (frame < kMovingFrames) {
        ui.advance(animation);
    }
    if (flash && frame >= kFirstFlashFrame && frame <= kLastFlashFrame) {
        ui.playAnimation(BANNER_FLASH, kBannerX, 0);
    }
}
