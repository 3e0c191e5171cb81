// The way to a match of the season and, after it, the manager's judgement.

#include "hollin/career/events/event_layout.h"
#include "hollin/career/saves/save_manager.h"
#include "hollin/career/season/season_layout.h"
#include "hollin/career/season/season_menu.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/menu/layout/hub_layout.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_geometry.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/menu/ui/message_box.h"
#include "hollin/menu/ui/screen_ids.h"

namespace {

using namespace SeasonArt;
using Toolkit = CScMenuUtility;

constexpr int kManagerAnimation = EventArt::COACH_CONTENT;
constexpr int kBackdrop = EventArt::BACKDROP_TRAINING_GROUND;

}  // namespace

// The order matters: the old choices are emptied before the mode is written, and `m_race` binds to
// the current mode only once it is `MODE_SEASON`.
void CScMenuSeason::INIT_HANDLE_SEA_PRE_RACE() {
    PreMatchArea& choices = CScProtocol::instance().m_preMatch;
    openModeScreen(SCREEN_ID_COMPETITION);
    choices.reset();
    choices.mode = MODE_SEASON;
    m_race->bindCurrentMode();
    m_race->SettingStage();
    m_race->Init();
}

void CScMenuSeason::INIT_HANDLE_SEA_DIRECTOR_JUDGE() {
    CScProtocol& protocol = CScProtocol::instance();
    openModeScreen(MenuState::SEA_DIRECTOR_JUDGE);
    std::string first;
    // A reference into the shared results, so the text that `MakeJudgeChar` writes is still there
    // when the screen is drawn. `first` is local and ends with this method.
    std::string& second = protocol.m_results.judgement.comment;
    second.clear();
    // The block is read before the match result is taken in and saved at the end. Loading any
    // later would replace the block in memory, along with whatever the steps in between had
    // changed in it.
    CScSaveMgr::instance().LoadSeason();
    LoadPreValue();
    GetReturnData(*m_race);
    MakeJudgeChar(first, second);
    CScSaveMgr::instance().SaveSeason();
}

// Works in two steps. While no box is open, back and select both open the result box; from then on
// the keys go to the box, and nothing happens until it gives an answer for `TEAM_JUDGEMENT`. The
// way on is then either straight to the next match or out of the screen.
void CScMenuSeason::EVENT_HANDLE_SEA_DIRECTOR_JUDGE() {
    if (!firstBox().isOpen()) {
        if (m_key == MC_KEY_BACK || m_key == MC_KEY_SELECT) {
            firstBox().show(Purpose::TEAM_JUDGEMENT, MSGBOX_TEAM_JUDGE_RESULT);
        }
        return;
    }
    const std::optional<BoxAnswer> answer = firstBox().feed(m_key);
    if (!answer || answer->purpose != Purpose::TEAM_JUDGEMENT) {
        return;
    }
    if (CScCommonUI::MyRaceIsForceContinue()) {
        passOnTo(MenuState::SEA_PRE_RACE);
    } else {
        leaveScreen();
    }
}

void CScMenuSeason::DRAW_HANDLE_SEA_DIRECTOR_JUDGE() const {
    CScCommonUI::instance().DrawSeaLockerBase();
    const MenuLayout hub(RES_PZX_MYL_MAIN, HubArt::FRAME_HUB);
    Toolkit::DrawMyBox(hub.box(HubArt::BOX_PANEL), BOX_STYLE_DIALOG);
    const MenuLayout layout(RES_PZX_MYL_MAIN, FRAME_JUDGEMENT);
    const TGXRECT scene = hub.box(HubArt::BOX_SCENE);
    // The clip keeps the backdrop inside the scene box. It must be released before the layout, the
    // figures and the comment are drawn, since they lie outside that box.
    Toolkit::SetClipRect(scene);
    MenuSprites(RES_PZX_MYL_EVENT_BASE).drawAt(kBackdrop, scene.x, scene.y);
    Toolkit::ReleaseClipRect();
    // The manager stands on the scene's lower edge, 55 to the right of its middle, and is
    // mirrored.
    Toolkit::DrawClipRectAni(RES_PZX_MYL_EVENT_CHAR, scene.x, scene.y, scene.w, scene.h,
                             kManagerAnimation, scene.x + scene.w / 2 + 55, scene.y + scene.h,
                             DRAWOP_FLIP, FLIP_LEFT_RIGHT);
    layout.draw();

    const MatchFigures& figures = CSStatic::SGameReturnMy;
    const auto [scored, conceded] = figures.score;
    const int mark = scored > conceded   ? FRAME_WIN_MARK
                     : scored < conceded ? FRAME_LOSS_MARK
                                         : FRAME_DRAW_MARK;
    Toolkit::DrawBoundFrame(layout.box(JUDGE_MARK), mark, RES_PZX_MYL_MAIN);
    // The order has to match the boxes that start at `JUDGE_FIRST_FIGURE`: entry 0, the goals
    // scored, goes to the first box and entry 4, the possession, to the fifth.
    const int shown[] = {scored, conceded, figures.shots, figures.fouls, figures.possessionPercent};
    for (int i = 0; i < static_cast<int>(std::size(shown)); ++i) {
        CScCommonUI::DrawNumberPerfectCenter(layout.box(JUDGE_FIRST_FIGURE + i), DIGIT_SET_WHITE,
                                             shown[i]);
    }
    // The comment sits on the plate of the events' dialogue, at the bottom of the screen.
    const int bottom = menuHeight() - menuCentre().y;
    MenuSprites(RES_PZX_MYL_MAIN).drawAt(EventArt::FRAME_DIALOGUE, 0, bottom);
    const TGXRECT comment =
        MenuLayout(RES_PZX_MYL_MAIN, EventArt::FRAME_DIALOGUE).box(EventArt::DIALOGUE_TEXT);
    // The text box is given relative to the dialogue frame, so it needs the same shift by `bottom`
    // as the frame drawn above; otherwise the text would leave its plate.
    Toolkit::drawMarkup(CScProtocol::instance().m_results.judgement.comment.c_str(),
                        movedBy(comment, 0, bottom), kPixelWhite);

    CBBGTouchMgr& touch = CBBGTouchMgr::instance();
    touch.ClearAllTouchRect();
    // The whole screen acts as the select key, so a touch anywhere opens the box. Twice the
    // centre's x stands for the width.
    touch.AddKeyTouchRect(MC_KEY_SELECT, makeRect(0, 0, menuCentre().x * 2, menuHeight()));
}
