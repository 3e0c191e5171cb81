// The look of the season's hub.

#include "hollin/career/events/event_layout.h"
#include "hollin/career/hub/hub_rules.h"
#include "hollin/career/saves/save_manager.h"
#include "hollin/career/season/season_layout.h"
#include "hollin/career/season/season_menu.h"
#include "hollin/career/season/stored_season.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/menu/layout/hub_layout.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_geometry.h"
#include "hollin/menu/ui/menu_toolkit.h"

namespace {

using namespace SeasonArt;
using Toolkit = CScMenuUtility;

// Draws the season's hub anew each frame and registers the touch areas that go with what is drawn.
// DRAW_HANDLE_SEA_LOCKER clears the old areas, draws the running scene or the manager's office,
// and then the buttons, either still or sliding. All of it is steered by the shared SeasonHub:
// sceneRunning, subListOpen and the button animation decide which parts appear and whether they
// accept touches. The two grids supply the chosen button, and the touch manager is pointed at
// whichever grid is on screen.
constexpr int kChosenIconStep[] = {4, 4, 0, 5};
// Indexed by main button, like the table above. The third entry is only a placeholder, as that
// button has no sub-icons of its own.
constexpr int kSubIcons[] = {ICON_TEAM_SUB, ICON_TRAINING_SUB, 0, ICON_ACTIVITY_SUB};
constexpr int kManagerWiden = 40;

MenuLayout buttonsLayout() {
    return {RES_PZX_MYL_MAIN, FRAME_LOCKER_BUTTONS};
}

MenuLayout subLayout() {
    return {RES_PZX_MYL_MAIN, FRAME_SUB_BUTTONS};
}

using SeasonSave::director;

int managerAnimation(int morale) {
    using namespace EventArt;
    // 86 and above is joyful, 46 to 85 content, and 45 or less miserable.
    return morale > 85 ? COACH_JOYFUL : morale > 45 ? COACH_CONTENT : COACH_MISERABLE;
}

bool actionLocked(int button) {
    return director().actionAvailable == 0 &&
           (button == CScMenuSeason::BUTTON_TRAINING || button == CScMenuSeason::BUTTON_ACTIVITIES);
}

}  // namespace

void CScMenuSeason::DRAW_HANDLE_SEA_LOCKER() {
    CBBGTouchMgr& touch = CBBGTouchMgr::instance();
    // Touch areas are added while drawing, so those of the last frame must go first or they would
    // pile up and outlive their buttons.
    touch.ClearAllTouchRect();
    CScCommonUI::instance().DrawSeaLockerBase();
    if (seasonHub().sceneRunning) {
        drawScene();
    } else {
        drawOffice();
    }
    if (seasonHub().buttons.running) {
        DrawLockerbuttonAni();
    } else {
        drawLockerButtons();
    }
}

void CScMenuSeason::drawOffice() const {
    const MenuLayout hub(RES_PZX_MYL_MAIN, HubArt::FRAME_HUB);
    const TGXRECT scene = hub.box(HubArt::BOX_SCENE);
    Toolkit::SetClipRect(scene);
    const MenuSprites backdrops(RES_PZX_MYL_EVENT_BASE);
    const TGXRECT picture = backdrops.frameRect(HubArt::FRAME_OFFICE);
    // The frame's own offset is taken off so that its corner meets the scene's: with the scene at
    // 10 and the frame at 4, it is drawn at 6 and lands on 10.
    backdrops.drawAt(HubArt::FRAME_OFFICE, scene.x - picture.x, scene.y - picture.y);
    Toolkit::ReleaseClipRect();
    // The manager gets a clip 40 wider on either side than the backdrop, so the figure may reach
    // past the scene's edges.
    const TGXRECT clip = grownBy(scene, kManagerWiden, 0);
    Toolkit::DrawClipRectAni(RES_PZX_MYL_EVENT_CHAR, clip.x, clip.y, clip.w, clip.h,
                             managerAnimation(director().morale), 55, -5, DRAWOP_FLIP,
                             FLIP_LEFT_RIGHT);
}

void CScMenuSeason::drawScene() const {
    const SeasonHub& hub = seasonHub();
    drawActionScene(hub.scene);
    const MenuSprites sprites(RES_PZX_MYL_MAIN);
    sprites.draw(FRAME_SCENE_GAUGE);
    const TGXRECT step = sprites.frameRect(FRAME_SCENE_GAUGE_STEP);
    const TGXRECT gauge = sprites.frameRect(FRAME_SCENE_GAUGE);
    // The width is a divisor below, so an empty step frame leaves just the bare gauge.
    if (step.w <= 0) {
        return;
    }
    // Whole numbers, worked from left to right: a gauge 104 wide with steps 10 wide starting at 2
    // holds (104 - 4) / 10 = 10 pieces, and halfway through the scene 5 are drawn. Dividing the
    // counter by kSceneFrames first would give 0 until the very end.
    const int pieces =
        (gauge.w - 2 * step.x) / step.w * std::min(hub.sceneCounter, kSceneFrames) / kSceneFrames;
    for (int piece = 0; piece < pieces; ++piece) {
        sprites.drawAt(FRAME_SCENE_GAUGE_STEP, piece * step.w, 0);
    }
}

void CScMenuSeason::drawLockerButtons() {
    const SeasonHub& hub = seasonHub();
    const MenuLayout layout = buttonsLayout();
    layout.draw();
    CBBGTouchMgr& touch = CBBGTouchMgr::instance();
    const bool touchable = !hub.sceneRunning;
    if (hub.subListOpen) {
        return drawSubList(0);
    }
    for (int button = 0; button < LOCKER_BUTTON_COUNT; ++button) {
        TGXRECT place = layout.box(button);
        if (button == m_mainGrid.m_col) {
            place = Toolkit::instance().shaken(place);
            Toolkit::DrawMyBox(grownBy(place, 2, 2), BOX_STYLE_FOCUS);
        }
        // Only training and activities have a disabled icon, and actionLocked is true for no other
        // button, so the sum stays on a real frame.
        const int icon = actionLocked(button) ? ICON_MAIN_BUTTON_DISABLED : ICON_MAIN_BUTTON;
        Toolkit::DrawBoundFrame(place, icon + button, RES_PZX_MYL_LOCKER_ICON);
        if (touchable) {
            // The touch area uses the layout's box and not the shaken place, so it keeps still
            // while the focused button moves.
            touch.AddTouchRect(toScreen(layout.box(button)));
        }
    }
    if (touchable) {
        touch.m_keymap = &m_mainGrid;
    }
}

void CScMenuSeason::drawSubList(int left) {
    const SeasonHub& hub = seasonHub();
    // The tables here have four entries but there are more main buttons, so lastMain is held
    // within 0 to 3.
    const int main = std::clamp(hub.lastMain, 0, 3);
    const int size = SeasonHub::kSubListSizes[main];
    const MenuLayout layout = subLayout();
    CBBGTouchMgr& touch = CBBGTouchMgr::instance();
    const bool settled = !hub.buttons.running && !hub.sceneRunning;
    for (int line = 0; line < kVisibleSubButtons && hub.firstSub + line < size; ++line) {
        const int sub = hub.firstSub + line;
        TGXRECT place = movedBy(layout.box(SUB_FIRST_BUTTON + line), left, 0);
        const bool chosen = sub == m_secondGrid.m_col;
        if (chosen && settled) {
            place = Toolkit::instance().shaken(place);
        }
        // The chosen icons follow the plain ones of the same list. Activity 2 is frame 28 + 2 =
        // 30, and 35 when chosen.
        const int icon = kSubIcons[main] + sub + (chosen ? kChosenIconStep[main] : 0);
        Toolkit::DrawBoundFrame(place, icon, RES_PZX_MYL_LOCKER_ICON);
        if (settled) {
            touch.AddTouchRect(toScreen(layout.box(SUB_FIRST_BUTTON + line)));
        }
    }
    if (size > kVisibleSubButtons) {
        Toolkit::DrawBoundFrame(layout.box(SUB_ARROW_UP), FRAME_SCROLL_ARROWS, RES_PZX_MYL_MAIN);
        Toolkit::DrawBoundFrame(layout.box(SUB_ARROW_DOWN), FRAME_SCROLL_ARROWS + 1,
                                RES_PZX_MYL_MAIN);
        if (settled) {
            touch.AddKeyTouchRect(MC_KEY_LEFT, toScreen(layout.box(SUB_ARROW_UP)));
            touch.AddKeyTouchRect(MC_KEY_RIGHT, toScreen(layout.box(SUB_ARROW_DOWN)));
        }
    }
    if (settled) {
        touch.m_keymap = &m_secondGrid;
        // Touch areas are counted from the first visible line, and the offset turns that into a
        // place in the whole list: with firstSub at 1, the second line stands for sub-button 2.
        touch.m_itemOffset = hub.firstSub;
    }
}

void CScMenuSeason::DrawLockerbuttonAni() {
    const SeasonHub::ButtonAnimation& animation = seasonHub().buttons;
    const MenuLayout layout = buttonsLayout();
    const TGXRECT window = layout.box(LOCKER_WINDOW);
    Toolkit::SetClipRect(window);
    layout.draw();
    // Without a target there is no list to slide. The clip is released before leaving, or the main
    // buttons would be cut to the window.
    if (animation.target == SeasonHub::kNoTarget) {
        Toolkit::ReleaseClipRect();
        return drawLockerButtons();
    }
    const int first = subLayout().box(SUB_FIRST_BUTTON).x;
    const int progress = std::min(animation.counter, SeasonHub::kSlideFrames);
    // The shift starts at the distance from the first sub-button to the target and shrinks to 0.
    // With a distance of 100 over 10 frames, frame 4 gives 60; capping the counter keeps the list
    // from sliding on past its place.
    const int left = (animation.targetRect.x - first) * (SeasonHub::kSlideFrames - progress) /
                     SeasonHub::kSlideFrames;
    drawSubList(left);
    Toolkit::ReleaseClipRect();
}
