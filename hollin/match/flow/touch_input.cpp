// Touches on the picture. The pad and the buttons of open play are the shell's, and arrive as keys.

#include <algorithm>

#include "hollin/gamesys/draw/graphics.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/sound/sound.h"
#include "hollin/match/flow/stage_steps.h"
#include "hollin/match/settings/match_settings.h"
#include "hollin/platform/mc/platform_size.h"
#include "hollin/platform/runtime/screen_buffer.h"

namespace {

constexpr int kLastTouchRow = kFrameHeight;

// The pause menu's panel, from the middle of the screen, and the edges of its rows within it.
constexpr int kPanelHalfWidth = 110;
constexpr int kPanelHalfHeight = 116;
// Seven edges bound six rows, and five bound four. They count from the panel's top and must ascend
// for the search in `rowAt`.
constexpr std::array<int, 7> kFullMenuEdges = {13, 50, 82, 113, 144, 174, 213};
constexpr std::array<int, 5> kShortMenuEdges = {27, 68, 111, 155, 203};
constexpr int kNoRow = -1;

template <size_t Count>
int rowAt(const std::array<int, Count>& edges, int y) {
    // Finds the first edge below the point; the row starts one edge earlier. In the full menu 50
    // finds 82 at index 2, so row 1. A point above the first edge gives -1, which is `kNoRow` too.
    const auto below = std::upper_bound(edges.begin(), edges.end(), y);
    return below == edges.end() ? kNoRow : static_cast<int>(below - edges.begin()) - 1;
}

void touchPauseMenu(CScGameState& match, const GxPointerPos& pointer) {
    const CGsGraphics& graphics = CGsGraphics::instance();
    const int x = pointer.x - graphics.GetScreenWidth() / 2;
    const int middle = (graphics.GetScreenHeight() - GcxGetMainScreenBuffer()->topRows) / 2;
    // Measured from the panel's top: a touch at the middle gives 116, which is row 3 of the full
    // menu and row 2 of the short one.
    const int y = pointer.y - middle + kPanelHalfHeight;
    const int row =
        match.hasShortPauseMenu() ? rowAt(kShortMenuEdges, y) : rowAt(kFullMenuEdges, y);
    if (x < -kPanelHalfWidth || x >= kPanelHalfWidth || row == kNoRow) {
        return;
    }
    CGsSound::instance().Play(SOUND_CLICK);
    // Touching the row under the cursor chooses it; touching another row only moves the cursor
    // there.
    if (match.m_stage.cursor == row) {
        match.m_input.keyNow = GSVK_SELECT;
    }
    match.m_stage.cursor = row;
}

bool showsSettings(const CScGameState& match) {
    return match.m_stage.type == STAGE_SETTING || match.m_stage.type == STAGE_FROZEN;
}

bool anyTouchConfirms(const CScGameState& match) {
    const eGameStateType stage = match.m_stage.type;
    // Depends on the stages from kick-off to penalty kick being neighbours in the enumeration.
    // During a tutorial exercise a touch confirms nothing, since play is steered by keys.
    return (stage >= STAGE_KICKOFF && stage <= STAGE_PENALTYKICK) || stage == STAGE_MISSION_START ||
           stage == STAGE_MISSION_END ||
           (stage == STAGE_TUTORIAL && match.m_tutorial.progress == Tutorial::kShowingMessage);
}

/// A screen that has closed takes no more keys.
void passToSettings(int code) {
    if (CScGameingSetting& settings = CScGameingSetting::instance(); settings.m_active) {
        settings.Key(CGsInputKey::GxKey2GsKey(code));
    }
}

void rememberPoint(MatchInput& input, const GxPointerPos& pointer) {
    input.touchX = static_cast<int16_t>(pointer.x);
    input.touchY = static_cast<int16_t>(pointer.y);
}

}  // namespace

void CScGameState::OnPointerPress(GxPointerPos* pointer) {
    if (pointer->y > kLastTouchRow) {
        return;
    }
    m_input.touchKeyPending = true;
    // Cleared before the touch is interpreted, because `OnPointerMove` may put the select key
    // here.
    m_input.keyNow = GSVK_INVALID;
    rememberPoint(m_input, *pointer);
    if (!showsSettings(*this)) {
        OnPointerMove(pointer);
        return;
    }
    CBBGTouchMgr& touch = CBBGTouchMgr::instance();
    touch.beginPress(*pointer);
    // The settings have their own touch areas. A press that hits none sends them no key, whereas a
    // release always sends one, `MC_KEY_NONE` if it misses.
    touch.RunTouchScreen(pointer, true);
    if (touch.hasHit()) {
        passToSettings(touch.GetTouchKey());
    }
}

void CScGameState::OnPointerMove(GxPointerPos* pointer) {
    // Frame 0 means the stage has not had its first tick, so the touch that ended the previous
    // stage cannot confirm this one as well.
    if (pointer->y > kLastTouchRow || m_stage.frame == 0 || showsSettings(*this)) {
        return;
    }
    rememberPoint(m_input, *pointer);
    if (m_stage.type == STAGE_PAUSE) {
        touchPauseMenu(*this, *pointer);
    } else if (anyTouchConfirms(*this)) {
        m_input.keyNow = GSVK_SELECT;
    }
}

void CScGameState::OnPointerRelease(GxPointerPos* pointer) {
    if (pointer->y > kLastTouchRow) {
        return;
    }
    if (showsSettings(*this)) {
        CBBGTouchMgr& touch = CBBGTouchMgr::instance();
        touch.endPress();
        passToSettings(touch.RunTouchScreen(pointer, false) ? touch.GetTouchKey() : MC_KEY_NONE);
    }
    // The key moves to `keyBefore`, where it counts as just released; play acts on some keys at
    // that moment.
    m_input.keyBefore = m_input.keyNow;
    m_input.keyNow = GSVK_INVALID;
}

void CScGameState::ResetTouchInput() {
    m_input.touchKeyPending = false;
    m_input.keyNow = GSVK_INVALID;
    m_input.keyBefore = GSVK_INVALID;
}
