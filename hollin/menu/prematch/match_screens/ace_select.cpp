// The choice of the ace who joins the user's squad for one match.
#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/data/table_columns.h"
#include "hollin/gamesys/draw/graphics.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/shared/menu_states.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gfx/random.h"
#include "hollin/menu/layout/ace_layout.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/prematch/match_screens/line_up_list.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/menu/ui/message_box.h"
#include "hollin/menu/ui/transitions.h"

using namespace AceArt;

namespace {

// The aces before this index are owned without being paid for.
constexpr int kFreeAces = 2;
constexpr int kAcePrice = 10000;

void unlockAce(int ace) {
    CScSaveMgr& saves = CScSaveMgr::instance();
    // Exactly 10000 points are enough and leave 0; 9999 are refused and nothing changes.
    if (saves.m_option.gPoints < kAcePrice) {
        firstBox().show(Purpose::ACE_TOO_DEAR, MSGBOX_OK, "!C!cFF0000Not enough G Points.");
        return;
    }
    firstBox().show(Purpose::ACE_UNLOCKED, MSGBOX_OK, "!CUnlocked the super player!");
    // The price and the ace are both entered before the options are saved, so one save holds the
    // two together.
    saves.m_option.gPoints -= kAcePrice;
    saves.m_option.acesOwned[ace] = 1;
    saves.SaveOption();
}

/// Never the user's. One that he does not own comes half as often.
int drawOpponentsAce(int usersAce) {
    // A refused draw starts over with a new ace, which keeps the odds at two to one between an
    // owned ace and one that is not, however many of each there are. The loop needs a second ace
    // to exist, as the user's own is refused each time.
    for (;;) {
        const int ace = Random(kAceCount);
        if ((CScCommonUI::Draw_AceSelect_AceOpen(ace) || Random(2) != 0) && ace != usersAce) {
            return ace;
        }
    }
}

void chooseAce(int ace) {
    // For an ace that is not owned this only asks. The answer arrives later in
    // EVENT_HANDLER_ACE_SELECT, and after unlocking him the user has to select him again to go on.
    if (!CScCommonUI::Draw_AceSelect_AceOpen(ace)) {
        firstBox().show(Purpose::ACE_UNLOCK, MSGBOX_YESNO,
                        "!CWould you like to unlock the super player?!C!N!N(%dG required)",
                        kAcePrice);
        return;
    }
    CScProtocol& protocol = CScProtocol::instance();
    // The ace takes the slot reserved for him in each line-up. His id is his index plus
    // kFirstAceId, which countAceUse later subtracts again.
    protocol.m_preMatch.lineUp.user[kAceSlot] = kFirstAceId + ace;
    protocol.m_preMatch.lineUp.opponent[kAceSlot] = kFirstAceId + drawOpponentsAce(ace);
    CScreenMng::instance().wipe(WIPE_LEFT);
    protocol.goForward(MenuState::RACE_INFO);
}

void drawAce(TGXRECT box, int firstFrame, int ace) {
    CScMenuUtility::DrawBoundFrame(
        box, firstFrame + ace, RES_PZX_RACE_ACE,
        CScCommonUI::Draw_AceSelect_AceOpen(ace) ? DRAWOP_COPY : DRAWOP_GRAY);
}

void drawTiles(CGsKeymap& grid) {
    constexpr TGXPOINT kTileShift = {3, -2};
    CBBGTouchMgr& touch = CBBGTouchMgr::instance();
    touch.ClearAllTouchRect();
    // The touch areas are added in the order of the aces, which is the order of the grid's items,
    // so both lists have to stay in step.
    touch.m_keymap = &grid;
    for (int ace = 0; ace < kAceCount; ++ace) {
        const TGXRECT tile = CScCommonUI::Draw_AceSelect_GetCurPos(ace);
        drawAce(movedBy(tile, kTileShift.x, kTileShift.y), FRAME_FIRST_TILE, ace);
        // The touch area is the unshifted tile; only the picture is moved by kTileShift.
        touch.AddTouchRect(toScreen(tile));
    }
}

void drawDescription(TGXRECT box, int ace) {
    constexpr int kLineSpacing = 2;
    if (CGxBFont* font = CGsGraphics::instance().GetFont()) {
        // The font is shared with other drawing, so its line spacing is put back after the
        // description; otherwise later texts would keep the narrow one.
        const int usualSpacing = font->GetVSpace();
        font->SetVSpace(kLineSpacing);
        CScMenuUtility::drawMarkup(menuText(RES_XLS_ACE_BASE, ACE_COLUMN_DESCRIPTION, ace), box,
                                   kPixelBlack);
        font->SetVSpace(usualSpacing);
    }
}

void drawProfile(const MenuLayout& layout, int ace) {
    const LineUpRow player = tableRowOf(kFirstAceId + ace);
    drawAce(layout.box(BOX_PORTRAIT), FRAME_FIRST_PORTRAIT, ace);
    drawAbilityChart(layout.box(BOX_ACE_CHART), player);
    // The boxes of the abilities have to follow one another in the layout, in the same order as
    // player.abilities.
    int box = BOX_FIRST_ACE_ABILITY;
    for (const int ability : player.abilities) {
        CScCommonUI::DrawNumber(layout.box(box++), NUMBER_STYLE_WHITE, ability);
    }
    CScMenuUtility::DrawWordCenter(player.name.c_str(), layout.box(BOX_ACE_NAME), kPixelWhite);
    CScMenuUtility::DrawWordCenter(menuText(RES_XLS_ACE_BASE, ACE_COLUMN_TITLE, ace),
                                   layout.box(BOX_ACE_TITLE), kPixelWhite);
    CScMenuUtility::DrawMyBox(layout.box(BOX_DESCRIPTION_PAPER), BOX_STYLE_PAPER);
    drawDescription(layout.box(BOX_DESCRIPTION), ace);
}

}  // namespace

void CScCommonUI::INIT_HANDLER_ACE_SELECT() {
    openMatchScreen(MenuState::ACE_SELECT);
    // One row with a column for each ace, so left and right walk through the tiles and wrap round
    // at the ends.
    m_mainGrid.MountKey(kAceCount, 1, KEYPAD_DIRECTIONS, KEYMAP_WRAP_COLUMNS);
    // Marks aces 0 and 1 as owned each time the screen opens. That happens in memory; on this
    // screen it is saved together with the next ace unlocked.
    std::fill_n(CScSaveMgr::instance().m_option.acesOwned.begin(), kFreeAces, 1);
    SetStatRect(0, 0, 0, 0);
}

void CScCommonUI::EVENT_HANDLER_ACE_SELECT() {
    const int key = takeKey();
    // An open box gets every key and the grid gets none, so the item under the cursor is still the
    // ace that was asked about when the answer comes.
    if (firstBox().isOpen()) {
        const std::optional<BoxAnswer> answer = firstBox().feed(key);
        // The notices that an ace is too dear or has been unlocked come through the same box, so
        // the purpose has to be checked before anything is paid.
        if (answer && answer->purpose == Purpose::ACE_UNLOCK && answer->yes()) {
            unlockAce(m_mainGrid.item());
        }
    } else if (key == MC_KEY_SELECT) {
        chooseAce(m_mainGrid.item());
    } else if (key == MC_KEY_BACK) {
        CScreenMng::instance().wipe(WIPE_RIGHT);
        CScProtocol::instance().goBack();
    } else {
        SetDirection(key);
        m_mainGrid.KeyPressed(key);
    }
}

TGXRECT CScCommonUI::Draw_AceSelect_GetCurPos(int ace) {
    constexpr int kGap = 13;
    const TGXRECT first = MenuLayout(RES_PZX_RACE_MAIN, FRAME_ACE_SELECT).box(BOX_FIRST_TILE);
    // With a first tile 30 wide the step is 43, so ace 2 stands 86 to the right.
    return movedBy(first, ace * (first.w + kGap), 0);
}

bool CScCommonUI::Draw_AceSelect_AceOpen(int ace) {
    return CScSaveMgr::instance().m_option.acesOwned[ace] != 0;
}

void CScCommonUI::Native_Draw_AceSelect(int ace) {
    const MenuLayout layout(RES_PZX_RACE_MAIN, FRAME_ACE_SELECT);
    DrawBackGround(BACKGROUND_TILED);
    CScMenuUtility::DrawMyBox(layout.box(BOX_ACE_PANEL), BOX_STYLE_SCREEN);
    CScMenuUtility::DrawMyBox(layout.box(BOX_TILES_PANEL), BOX_STYLE_SCREEN);
    layout.draw();
    // The cursor is drawn before the tiles, so they lie on top of it; drawn later, it would cover
    // the chosen ace.
    CScMenuUtility::DrawBoundFrame(
        CScMenuUtility::instance().VibeButton(Draw_AceSelect_GetCurPos(ace)),
        blinkFrame(FRAME_ACE_CURSOR, CScProtocol::instance().m_screenAnimation), RES_PZX_RACE_MAIN);
    drawTiles(m_mainGrid);
    drawProfile(layout, ace);
}
