// What the user touches or is told: the pad and its buttons, the pause menu and the coach's panel.
#include <algorithm>
#include <cstring>

#include "hollin/gamesys/shared/static_data.h"
#include "hollin/match/draw/match_screen.h"
#include "hollin/match/draw/overlays.h"
#include "hollin/match/players/actor.h"
#include "hollin/match/tutorial_table.h"
#include "hollin/platform/jni/java_bridge.h"
#include "hollin/platform/mc/kernel.h"

namespace {

// Draws the controls and messages that lie over the match, and keeps the small states that go with
// them: the blinking of the special button, whether the fast-forward button shows, and the time
// left for the fatigue message. These advance with each drawing, so a function called twice in a
// frame would run them at double speed. The tutorial and the fatigue message share the coach's
// panel helpers, which place heading and text relative to the panel's top edge.
constexpr ScP2D kPauseButton{7, 0};
constexpr ScP2D kPassButton{383, 231};
constexpr ScP2D kShootButton{302, 255};
constexpr ScP2D kSpecialButton{407, 166};
constexpr ScP2D kCameraButton{446, 0};

void drawButton(const CScGameState& match, PadFrame frame, ScP2D at) {
    match.m_assets.pad.drawFrame(frame, at.x, at.y);
}

void drawPressedButton(const CScGameState& match) {
    switch (match.m_input.keyNow) {
        case kShotKey:
            return drawButton(match, PAD_SHOOT_PRESSED, kShootButton);
        case kPassKey:
            return drawButton(match, PAD_PASS_PRESSED, kPassButton);
        case kSpecialKey:
            // The pressed picture appears only where the button itself is on show.
            if (match.m_display.specialButton) {
                drawButton(match, PAD_SPECIAL_PRESSED, kSpecialButton);
            }
            [[fallthrough]];  // The special key lights the pause button too.
        case GSVK_BACK:
            return drawButton(match, PAD_PAUSE_PRESSED, kPauseButton);
        case GSVK_HASH:
            if (match.m_stage.type == STAGE_PLAY) {
                drawButton(match, PAD_CAMERA_PRESSED, kCameraButton);
            }
            return;
        default:
            return;
    }
}

/// Whether play has moved far enough from the user's footballer to be hurried.
bool isWorthSkipping(CScGameState& match) {
    constexpr int kBandPixels = 60;
    constexpr int kMostSteps = 5;
    if (match.m_user.player == kNobody) {
        return true;
    }
    const Actor user(match, kUserTeam, match.m_user.player);
    int steps = match.m_stepsPerFrame;
    if (!user.teamHasBall()) {
        // Each full 60 pixels beyond the first 60 adds a step. Starting from 1 step, a ball 100
        // pixels away gives 2 * 4 / 5 = 1, not enough, and one 130 away gives 3 * 4 / 5 = 2, which
        // is.
        steps += std::max((toPixels(user.distanceToBall()) - kBandPixels) / kBandPixels, 0);
        // The cap of 5 means that no distance gives more than 6 * 4 / 5 = 4.
        steps = (std::min(steps, kMostSteps) + 1) * 4 / 5;
    }
    return steps >= 2;
}

constexpr int kCoachTextX = 78;
constexpr int kCoachTextWidth = 352;

/// A negative `coach` leaves his place empty.
void drawCoachPanel(CScGameState& match, int y, int coach) {
    MatchPackage& tutorial = match.m_assets.tutorial.load();
    tutorial.drawFrame(TUTORIAL_PANEL, 0, y);
    tutorial.playAnimation(coach, 0, y);
}

void drawCoachHeading(const char* heading, int panelY) {
    drawParagraph(heading, kCoachTextX, panelY + 5, CGxBFont::kNoWrap, kPixelBlack);
}

void drawCoachMessage(const char* message, int panelY) {
    drawParagraph(message, kCoachTextX, panelY + 24, kCoachTextWidth, kPixelBlack);
}

}  // namespace

void drawPad(CScGameState& match) {
    // Loaded first, as `drawButton` draws straight from the package.
    match.m_assets.pad.load();
    drawButton(match, PAD_BASE, {getDpadBackPositionX(), getDpadBackPositionY()});
    drawButton(match, PAD_KNOB, {getDpadBallPositionX(), getDpadBallPositionY()});
    drawButton(match, PAD_PAUSE, kPauseButton);
    drawButton(match, PAD_PASS, kPassButton);
    drawButton(match, PAD_SHOOT, kShootButton);

    Display& display = match.m_display;
    if (display.specialButton) {
        drawButton(match, PAD_SPECIAL, kSpecialButton);
    }
    if (display.specialShotReady) {
        if (display.specialBlink) {
            drawButton(match, PAD_SPECIAL_READY, kSpecialButton);
        }
        // Flipped at each drawing, so the ready picture shows in every second one while the shot
        // is ready.
        display.specialBlink = !display.specialBlink;
    }
    if (match.m_stage.type == STAGE_PLAY && match.isMyLeague()) {
        drawButton(match, PAD_CAMERA, kCameraButton);
    }
    // Comes last so that the pressed picture covers the plain button beneath it.
    drawPressedButton(match);
}

void drawFastForwardButton(CScGameState& match) {
    // Worked out afresh at each call and kept in a static member, so it also goes back to false as
    // soon as one condition fails.
    CScGameState::s_bShowAccBtn = match.isMyLeague() && match.m_stage.type == STAGE_PLAY &&
                                  !match.m_restart.waiting && isWorthSkipping(match);
    if (CScGameState::s_bShowAccBtn) {
        const MatchPackage& ui = match.m_assets.ui;
        // Each picture stands for two frames: frames 4 and 5 both give 2, before the remainder
        // wraps it round.
        const int running = UI_FIRST_FAST_FORWARD_ON + match.m_stage.frame / 2 % kFastForwardPhases;
        // Centred by the width of the plate, so the button keeps its place whichever picture is
        // shown.
        ui.drawFrame(CScGameState::s_bMyAcc ? running : UI_FAST_FORWARD_OFF,
                     (screenWidth() - ui.frameWidth(UI_FAST_FORWARD_PLATE)) / 2, 235);
    }
}

void drawPauseMenu(CScGameState& match) {
    const int item = match.m_stage.cursor;
    int panel = PAUSE_FULL_MENU;
    // In a menu the highlight for item 0 directly follows the panel's own frame. The panel is
    // drawn first and the highlight over it.
    int highlight = PAUSE_FULL_MENU + 1 + item;
    // Asked first, so the short menu wins even where the viewing menu would also apply.
    if (match.hasShortPauseMenu()) {
        panel = PAUSE_SHORT_MENU;
        highlight = PAUSE_SHORT_MENU + 1 + item;
    } else if (match.isMyLeague() || match.m_gameType == GAME_MISSION) {
        panel = PAUSE_VIEWING_MENU;
        // The viewing menu has its own highlights for items 1 and 2 only, at one and two frames
        // after its panel; other items keep the full menu's.
        highlight = item == 1 || item == 2 ? PAUSE_VIEWING_MENU + item : highlight;
    }
    for (const int frame : {panel, highlight}) {
        match.m_assets.pauseMenu.load().drawFrame(frame, screenWidth() / 2 - 110,
                                                  screenHeight() / 2 - 116);
    }
}

void drawTutorialPanel(CScGameState& match) {
    constexpr int kLowerPanelY = 249;
    constexpr int kFramesPerBlink = 3;

    const TZXLLoader& table = match.m_assets.loadTutorialTable();
    // The step is the row of the table that holds the text, the coach and the panel's place.
    const int step = match.m_tutorial.step;
    const int y = table.GetVal(TUTORIAL_COLUMN_PANEL_ON_TOP, step) != 0 ? 0 : kLowerPanelY;
    drawCoachPanel(match, y, table.GetVal(TUTORIAL_COLUMN_COACH, step));

    const int command = table.GetVal(TUTORIAL_COLUMN_COMMAND, step);
    // Commands up to the last highlight share the first heading row, and each one beyond takes the
    // next: two beyond gives the third row.
    const int headingRow =
        kTutorialFirstHeadingRow + std::max(command - TUTORIAL_LAST_HIGHLIGHT, 0);
    drawCoachHeading(table.GetChar(TUTORIAL_COLUMN_TEXT, headingRow), y);
    // The cursor is off for three frames and on for three: frames 0 to 2 hide it, 3 to 5 show it.
    if (command <= TUTORIAL_LAST_HIGHLIGHT && (match.m_stage.frame / kFramesPerBlink & 1) != 0) {
        const TGXRECT area = match.m_assets.tutorial.box(TUTORIAL_PANEL, command);
        // An area without width has nothing to point at and gets no cursor.
        if (area.w > 0) {
            match.DrawTutCur(area);
        }
    }
    drawCoachMessage(table.GetChar(TUTORIAL_COLUMN_TEXT, step), y);
}

void drawFatigueMessage(CScGameState& match) {
    constexpr int kPanelY = 99;
    int& timer = match.m_substitutions.fatigueMessageTimer;
    if (timer <= 0) {
        return;
    }
    // Counted in drawings, so a timer of 1 shows the message once.
    --timer;
    const CreatedPlayerSetup& created = CSStatic::SGameDataSet.created;
    // The extra byte stays zero and ends the text even if the stored name fills its whole field.
    char name[sizeof created.name + 1] = {};
    std::memcpy(name, created.name, sizeof created.name);
    // The sentence needs 49 characters and a closing zero besides the name, so 80 bytes have room
    // for a name of up to 30.
    char message[80];
    MC_knlSprintk(message, "%s seems to be fatigued. Let's make a substitution!", name);

    drawCoachPanel(match, kPanelY, COACH_WORRIED);
    drawCoachHeading("Player substitution", kPanelY);
    drawCoachMessage(message, kPanelY);
}
