// The overlays that tell the score: a goal, a kick of the shoot-out, full time and the statistics.
#include "hollin/gamesys/sound/sound.h"
#include "hollin/gfx/random.h"
#include "hollin/match/draw/graphics_setup.h"
#include "hollin/match/draw/match_screen.h"
#include "hollin/match/draw/overlays.h"
#include "hollin/match/game_state.h"
#include "hollin/platform/mc/kernel.h"

namespace {

constexpr int kPanelShade = 8;
constexpr int kScorerY = 120;
constexpr int kScorerMargin = 5;

// The shift moves only the two goal counts; the badges keep their places, so one function can
// serve both the banner and the full-time panel.
struct ScoreLineLayout {
    int y;
    int shift;  ///< Of the two numbers, to the right.
};

constexpr ScoreLineLayout kBannerScore{95, 6};
constexpr ScoreLineLayout kFullTimeScore{155, 0};

// Places are fractions of the screen width: badges at one and four fifths, goal counts near two
// and three fifths. On a screen 400 wide with kBannerScore, the badges stand at x 80 and 320 and
// the counts at 160 - 7 + 6 = 159 and 240 + 13 + 6 = 259, two pixels above the badges' y. The
// caller chooses which team stands on the left; the other one follows from it.
void drawScoreLine(CScGameState& match, int left, ScoreLineLayout layout) {
    const int width = screenWidth();
    const int right = otherTeam(left);
    drawTeamBadge(match, left, {width / 5, layout.y});
    drawTeamBadge(match, right, {4 * width / 5, layout.y});
    drawGoals(match.m_records[left].goals, 2 * width / 5 - 7 + layout.shift, layout.y - 2);
    drawGoals(match.m_records[right].goals, 3 * width / 5 + 13 + layout.shift, layout.y - 2);
}

// One random point is drawn before the loop and shared by all the colours, so a call makes a
// single mixed burst and not one burst per colour.
void throwConfetti() {
    ScP2D at;
    at.x = 120 + Random(240);
    at.y = 70 + Random(140);
    for (int colour = 0; colour < kConfettiColours; ++colour) {
        emitParticles("001.ptc", PARTICLE_FIRST_CONFETTI + colour, at);
    }
}

// Writes the time of the goal and the scorer under the score, at the scoring side's edge. The
// table has an entry only for the periods before the shoot-out, so the index is checked first.
// With 75 seconds played in period 1 the sum is 45 * 60 + 75 = 2775, shown as 46'15".
void drawScorerLine(CScGameState& match, bool onTheRight) {
    // The second half of extra time counts on from 15 minutes, as the clock does.
    constexpr int kSecondsBefore[PERIOD_SHOOT_OUT] = {0, 45 * 60, 90 * 60, 15 * 60};
    const int period = match.m_clock.period;
    const int seconds =
        match.periodSeconds() + (period < PERIOD_SHOOT_OUT ? kSecondsBefore[period] : 0);

    // The scorer is taken to be the ball's holder, so the holder must still be the one who struck
    // it when this is drawn. If he belongs to the team that was not credited, it is an own goal.
    // Without a holder the line carries the time alone, and no player is looked up.
    const CScBall& ball = match.ball();
    const bool known = ball.holderTeam != kNobody && ball.holder != kNobody;
    const bool ownGoal = known && ball.holderTeam != match.m_celebration.team;
    char line[48];
    MC_knlSprintk(line, "%d'%02d\" %s%s", seconds / 60, seconds % 60, ownGoal ? "og: " : " ",
                  known ? match.player(ball.holderTeam, ball.holder).name : "");
    // On the right the line is set back by its own width so that it ends at the margin: on a
    // screen 400 wide, a text of 90 starts at 400 - 5 - 90 = 305.
    const int x =
        onTheRight ? screenWidth() - kScorerMargin - textWidth(line, sizeof line) : kScorerMargin;
    drawText(line, sizeof line, x, kScorerY, kPixelWhite);
}

// Judged from the left team's side: 1-3 gives a lead of -2, a win for the right team. The result
// also serves as an index into kTunes, so the tunes there must stand in the order of these three
// values.
PanelAnimation verdictOf(const CScGameState& match) {
    const int lead = match.m_records[match.leftTeam()].goals -
                     match.m_records[otherTeam(match.leftTeam())].goals;
    if (lead == 0) {
        return PANEL_DRAWN_MATCH;
    }
    return lead > 0 ? PANEL_LEFT_TEAM_WINS : PANEL_RIGHT_TEAM_WINS;
}

struct FigureLayout {
    int leftX;   ///< From the left team's edge of the table,
    int rightX;  ///< and from the right team's.
    int y;
    int digits;  ///< At least; also the gap between them.
    DigitSet set;
};

// Pairs a counter of the team record with its place in the table. The loop in drawStatistics reads
// both teams' values through the member pointer, so a new counter needs only a new row here.
constexpr std::pair<int TeamRecord::*, FigureLayout> kCountedFigures[] = {
    {&TeamRecord::shots, {12, -16, 154, 2, DIGITS_FIGURE}},
    {&TeamRecord::shotsOnTarget, {34, 6, 154, 2, DIGITS_SECOND_FIGURE}},
    {&TeamRecord::fouls, {19, -11, 170, 1, DIGITS_FIGURE}},
    {&TeamRecord::yellowCards, {8, -20, 186, 1, DIGITS_FIGURE}},
    {&TeamRecord::redCards, {27, -1, 186, 1, DIGITS_SECOND_FIGURE}},
};
// Kept apart from the rows above because possession is shown as a percentage worked out by the
// match, not as a plain counter.
constexpr FigureLayout kPossessionFigure{19, -11, 202, 1, DIGITS_FIGURE};

// Both offsets are measured from lines a quarter of the screen in from either side. For shots on a
// screen 400 wide, the left figure stands at 100 + 12 = 112 and the right one at 400 - 100 - 16 =
// 284.
void drawFigures(const FigureLayout& layout, int leftValue, int rightValue) {
    const auto draw = [&layout](int x, int value) {
        CScGrp::instance().DrawImgNumber(x, layout.y, value, layout.digits, layout.digits,
                                         layout.set);
    };
    const int margin = screenWidth() / 4;
    draw(margin + layout.leftX, leftValue);
    draw(screenWidth() - margin + layout.rightX, rightValue);
}

}  // namespace

// Runs in two parts by the stage's frame. Up to frame 25 confetti bursts on each fourth frame,
// with the goal banner over it from frame 4; from frame 26 come the scoring side's banner and the
// score, and from frame 30 the scorer. The start frame is subtracted for each banner because
// DrawBallOutEff rewinds the animation when it is handed frame 0.
void drawGoalCelebration(CScGameState& match) {
    constexpr int kFramesPerConfetti = 4;
    constexpr int kCheerFrame = 4;
    constexpr int kScoreFrame = 26;
    constexpr int kScorerFrame = 30;

    const int frame = match.m_stage.frame;
    if (frame < kScoreFrame) {
        if (frame % kFramesPerConfetti == 0) {
            throwConfetti();
        }
        if (frame >= kCheerFrame) {
            match.DrawBallOutEff(BANNER_GOAL, frame - kCheerFrame, DRAWOP_COPY, 0, false);
        }
        return;
    }
    // Sides here are those of the screen, so the scoring team is compared with leftTeam() and not
    // with a fixed team number.
    const bool rightScored = match.m_celebration.team != match.leftTeam();
    match.DrawBallOutEff(rightScored ? BANNER_RIGHT_SCORES : BANNER_LEFT_SCORES,
                         frame - kScoreFrame, DRAWOP_COPY, 0, false);
    drawScoreLine(match, match.leftTeam(), kBannerScore);
    if (frame >= kScorerFrame) {
        drawScorerLine(match, rightScored);
    }
}

// Shows something only for a kick that is decided and scored, and only after frame 20; a miss
// leaves the pitch bare. The kicker's name joins the score at frame 25.
void drawShootOutScore(CScGameState& match) {
    constexpr int kDecisionFrame = 20;
    constexpr int kKickerFrame = 25;
    constexpr PerTeam<int> kKickerX = {kScorerMargin, 130};

    const int frame = match.m_stage.frame;
    if (match.m_restart.mode != SET_PIECE_DECIDED || frame <= kDecisionFrame ||
        !match.m_shootOut.scored) {
        return;
    }
    // The lowest bit of the period tells who kicks: an even period gives team 0, an odd one team
    // 1. The same number picks the banner, the kicker and the place of his name.
    const int kickers = match.m_clock.period & 1;
    match.DrawBallOutEff(BANNER_LEFT_SCORES + kickers, frame - kDecisionFrame, DRAWOP_COPY, 0,
                         false);
    // The user's team takes the left place here, not leftTeam(), to agree with the banner and name
    // chosen by team number.
    drawScoreLine(match, kUserTeam, kBannerScore);
    if (frame >= kKickerFrame) {
        drawText(match.player(kickers, match.m_restart.player).name, kPlayerNameBytes,
                 kKickerX[kickers], kScorerY, kPixelWhite);
    }
}

// Frame 0 shows only the shade and the score. Frame 1 rewinds the verdict's animation and starts
// its tune, and frames 1 to 19 each draw it and then advance it; after that the picture reached
// stays on.
void drawFullTime(CScGameState& match) {
    constexpr int kLastMovingFrame = 19;
    constexpr SoundId kTunes[] = {SOUND_LEFT_TEAM_WINS, SOUND_LEFT_TEAM_LOSES, SOUND_DRAWN_MATCH};

    darkenScreen(kPanelShade);
    MatchPackage& panels = match.m_assets.panels;
    const PanelAnimation verdict = verdictOf(match);
    const int frame = match.m_stage.frame;
    if (frame == 1) {
        panels.rewind(verdict);
        CGsSound::instance().Play(kTunes[verdict]);
    }
    if (frame >= 1) {
        panels.drawAnimation(verdict, 0, 0);
        if (frame <= kLastMovingFrame) {
            panels.advance(verdict);
        }
    }
    drawScoreLine(match, match.leftTeam(), kFullTimeScore);
}

// Draws from back to front: shade, box, panel frames, flags, then figures. Changing that order
// would hide what lies beneath. On a screen 400 wide the edges are 100 and 300, and the box runs
// from x 75 for 250 pixels.
void drawStatistics(CScGameState& match) {
    constexpr int kBoxStyle = 1;
    if (match.m_stage.frame == 1) {
        CGsSound::instance().Reserve(SOUND_STATISTICS);
    }
    darkenScreen(kPanelShade);
    const int leftEdge = screenWidth() / 4;
    const int rightEdge = screenWidth() - leftEdge;
    CScGrp::instance().DrawBox(leftEdge - 25, 46, screenWidth() / 2 + 50, 200, kBoxStyle);

    const int left = match.leftTeam();
    const int right = otherTeam(left);
    const MatchPackage& panels = match.m_assets.panels.load();
    panels.drawFrame(PANEL_FIRST_STATISTICS + left, leftEdge, 0);
    // After a shoot-out kick has been decided the period's title is left out. Otherwise the period
    // number picks the title, so those frames must lie in the order of the periods.
    if (match.m_restart.mode != SET_PIECE_DECIDED) {
        panels.drawFrame(PANEL_FIRST_PERIOD_TITLE + match.m_clock.period, leftEdge, 0);
    }
    match.m_assets.flags.drawLarge(left, leftEdge - 12, 82);
    match.m_assets.flags.drawLarge(right, rightEdge - 32, 82);

    const TeamRecord& leftRecord = match.m_records[left];
    const TeamRecord& rightRecord = match.m_records[right];
    drawGoals(leftRecord.goals, leftEdge + 78, 88);
    drawGoals(rightRecord.goals, rightEdge - 72, 88);
    // The right team gets what is left of 100 instead of a percentage of its own, so rounding
    // cannot make the two miss 100: 57 leaves 43.
    const int leftShare = match.possessionPercent(match.leftTeam());
    drawFigures(kPossessionFigure, leftShare, 100 - leftShare);
    for (const auto& [count, layout] : kCountedFigures) {
        drawFigures(layout, leftRecord.*count, rightRecord.*count);
    }
}
