// The match information screen: the hub from which a match is adjusted and started.
#include <algorithm>

#include "hollin/gamesys/data/team_tables.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/maths/game_maths.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/match/match_records.h"
#include "hollin/menu/layout/match_info_layout.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/prematch/match_screens/match_defaults.h"
#include "hollin/menu/prematch/match_screens/match_options.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/menu/ui/transitions.h"

using namespace MatchInfoArt;

namespace {

// Pairs the screen that an item opens with the picture that stands for it, so both change together
// when the table changes by mode.
struct HubItem {
    MenuState::Id destination;
    Frame frame;
};

constexpr int kItemCount = 5;
// Holds for both tables below, whose first entry has to stay the start: openItem and drawCarousel
// recognise it by this index and not by its destination.
constexpr int kStartItem = 0;
// A slide is drawn at counts 0, 1 and 2. At 3 the lock falls and the carousel is drawn at rest.
constexpr int kSlideTicks = 3;
constexpr int kNeighbourBlend = 10;

constexpr HubItem kManagersItems[kItemCount] = {
    {MenuState::MAIN_LOADING_TIP, FRAME_ITEM_START},
    {MenuState::MYENTRY_CHANGE, FRAME_ITEM_LINE_UP},
    {MenuState::OPPENTRY_INFO, FRAME_ITEM_OPPONENT},
    {MenuState::STRATEGY_SETTING, FRAME_ITEM_STRATEGY},
    {MenuState::RACE_SETTING, FRAME_ITEM_SETTINGS},
};

/// In my league the user is one of the players, and can only look.
constexpr HubItem kPlayersItems[kItemCount] = {
    {MenuState::MAIN_LOADING_TIP, FRAME_ITEM_START},
    {MenuState::MYTEAM_INFO, FRAME_ITEM_MY_TEAM},
    {MenuState::OPPENTRY_INFO, FRAME_ITEM_OPPONENT},
    {MenuState::STRATEGY_CHK, FRAME_ITEM_STRATEGY_VIEW},
    {MenuState::RACE_SETTING, FRAME_ITEM_SETTINGS},
};

/// Counts round the carousel.
HubItem hubItem(int item) {
    // The table is chosen anew at each call. Callers pass an item's neighbours without wrapping
    // them: beside item 0, -1 has to come out as 4, and beside item 4, 5 as 0.
    const bool myLeague = CScProtocol::instance().m_preMatch.mode == MODE_MY_LEAGUE;
    return (myLeague ? kPlayersItems : kManagersItems)[Mod(item, kItemCount)];
}

void openItem(int item) {
    CScProtocol& protocol = CScProtocol::instance();
    // Any mode outside the range from exhibition to cup opens nothing, and the cursor's place is
    // not recorded either.
    if (protocol.m_preMatch.mode < MODE_EXHIBITION || protocol.m_preMatch.mode > MODE_CUP) {
        return;
    }
    // Recorded before leaving, so that INIT_HANDLER_RACE_INFO can put the cursor back on this item
    // when the user returns.
    protocol.m_preMatchScreens.hubItem = item;
    // The start reserves its state directly. The other four go through goForward, the counterpart
    // of the goBack with which the settings screen returns here.
    if (item == kStartItem) {
        CSStatic::RESERVE_STATE_(hubItem(item).destination);
    } else {
        protocol.goForward(hubItem(item).destination);
    }
}

void drawAces(const MenuLayout& layout) {
    for (int side = 0; side < kTeamCount; ++side) {
        const LineUp& lineUp = CScProtocol::instance().m_preMatch.lineUp[side];
        // Takes the first id in the line-up that isAceId accepts. A line-up without one leaves
        // that side's box empty.
        const auto ace = std::find_if(lineUp.begin(), lineUp.end(), isAceId);
        if (ace != lineUp.end()) {
            CScMenuUtility::DrawWordCenter(menuText(RES_XLS_PLAYER, PLAYER_COLUMN_NAME, *ace),
                                           layout.box(BOX_SIDE_ACES + side), kPixelWhite);
        }
    }
}

void drawSummary(const MenuLayout& layout) {
    int box = BOX_FIRST_SUMMARY;
    // The order of this list is the order of the boxes from BOX_FIRST_SUMMARY on, since the box
    // number rises by one with each option.
    for (const MatchOption option : {MATCH_OPTION_LENGTH, MATCH_OPTION_DIFFICULTY,
                                     MATCH_OPTION_TIE_BREAK, MATCH_OPTION_PITCH}) {
        drawOptionValue(layout.box(box++), option, confirmedOption(option));
    }
    // The stadium is shown twice: as a name, where drawOptionValue limits the value, and as a
    // picture, where the value itself is the frame number.
    const int stadium = confirmedOption(MATCH_OPTION_STADIUM);
    drawOptionValue(layout.box(BOX_STADIUM_NAME), MATCH_OPTION_STADIUM, stadium);
    CScMenuUtility::DrawBoundFrame(layout.box(BOX_STADIUM_PICTURE), stadium, RES_PZX_RACE_STADIUM);
}

void drawItem(TGXRECT box, int item, bool current) {
    CScMenuUtility::DrawBoundFrame(box, hubItem(item).frame, RES_PZX_RACE_MAIN,
                                   current ? DRAWOP_COPY : DRAWOP_BLEND, kNeighbourBlend);
}

void drawCarousel(const MenuLayout& layout, int item) {
    // The neighbours come first, so the current item lies on top wherever the boxes overlap.
    drawItem(layout.box(BOX_PREVIOUS_ITEM), item - 1, false);
    drawItem(layout.box(BOX_NEXT_ITEM), item + 1, false);
    drawItem(layout.box(BOX_CURRENT_ITEM), item, true);
    if (item == kStartItem) {
        MenuSprites(RES_PZX_RACE_MAIN).draw(FRAME_START_MARK);
    }
}

void drawSlidingCarousel(const MenuLayout& layout, int item, int ticks) {
    const int origin = CScProtocol::instance().m_preMatchScreens.slideOrigin;
    // Compares wrapped items, so the step over the end keeps its direction: from 4 to 0, Mod(5, 5)
    // is 0 and gives 1; from 0 to 4, Mod(1, 5) is 1, not 4, and gives -1.
    const int direction = Mod(origin + 1, kItemCount) == item ? 1 : -1;
    const TGXRECT middle = layout.box(BOX_CURRENT_ITEM);
    // The gap to the next item serves both directions. A leftward slide only turns its sign.
    const int distance = (layout.box(BOX_NEXT_ITEM).x - middle.x) * direction;
    // Multiplied before dividing, so whole numbers do not lose the motion: a gap of 90 gives 0, 30
    // and 60 at the three counts.
    const int travelled = distance * ticks / kSlideTicks;
    CScMenuUtility::SetClipRect(layout.box(BOX_CAROUSEL_WINDOW));
    // From the neighbour that leaves the window to the one that enters it.
    for (int place = -1; place <= 2; ++place) {
        // Place 0 is the item being left and place 1 the new one. With a gap of 90 and 30
        // travelled, the four places stand at -120, -30, 60 and 150 from the middle.
        drawItem(movedBy(middle, place * distance - travelled, 0), origin + place * direction,
                 place == 1);
    }
    CScMenuUtility::ReleaseClipRect();
}

}  // namespace

void CScCommonUI::INIT_HANDLER_RACE_INFO() {
    CScProtocol& protocol = CScProtocol::instance();
    openMatchScreen(MenuState::RACE_INFO);
    m_mainGrid.MountKey(kItemCount, 1, KEYPAD_DIRECTIONS, KEYMAP_WRAP_COLUMNS);
    // Also on the return from the settings, so extra time is never played without a shoot-out.
    if (protocol.m_preMatch.tieBreak != TIE_BREAK_SHOOT_OUT) {
        protocol.m_preMatch.tieBreak = TIE_BREAK_NONE;
    }
    // Only a fresh entry proposes a match. Doing so on a return would overwrite what the user has
    // just set on the screens behind the items.
    if (protocol.isGoingBack()) {
        m_mainGrid.moveToItem(protocol.m_preMatchScreens.hubItem);
    } else {
        proposeMatch();
    }
}

void CScCommonUI::EVENT_HANDLER_RACE_INFO() {
    CScProtocol& protocol = CScProtocol::instance();
    const int key = takeKey();
    if (key == MC_KEY_SELECT) {
        openItem(m_mainGrid.item());
    } else if (key == MC_KEY_LEFT || key == MC_KEY_RIGHT) {
        SetDirection(key);
        // Has to be read before KeyPressed moves the cursor, as the slide is drawn from this item
        // to the new one. The count then starts at 0, and the lock keeps further keys out until
        // the slide ends.
        protocol.m_preMatchScreens.slideOrigin = m_mainGrid.item();
        m_mainGrid.KeyPressed(key);
        protocol.m_selectionAnimation = 0;
        m_slideLock = true;
    } else if (key == MC_KEY_BACK) {
        CScreenMng::instance().wipe(WIPE_RIGHT);
        protocol.goBack();
    }
}

void CScCommonUI::Native_Draw_RaceInfo(int item) {
    const CScProtocol& protocol = CScProtocol::instance();
    const MenuLayout layout(RES_PZX_RACE_MAIN, FRAME_MATCH_INFO);
    DrawBackGround(BACKGROUND_TILED);
    CScMenuUtility::DrawMyBox(layout.box(BOX_SUMMARY_PANEL), BOX_STYLE_SCREEN);
    CScMenuUtility::DrawMyBox(layout.box(BOX_CAROUSEL_PANEL), BOX_STYLE_SCREEN);
    drawBothSides(layout, protocol.m_preMatch.kitChoice);
    drawAces(layout);
    drawSummary(layout);

    // Released here and not in the event handler, because EventRace does not call that handler
    // while the lock is set.
    m_slideLock = m_slideLock && protocol.m_selectionAnimation < kSlideTicks;
    if (m_slideLock) {
        drawSlidingCarousel(layout, item, protocol.m_selectionAnimation);
    } else {
        drawCarousel(layout, item);
    }

    // The touch areas are laid anew with each drawing, so the old ones are cleared first. They
    // send the same keys as the keypad, and a touch on the middle item counts as select.
    CBBGTouchMgr::instance().ClearAllTouchRect();
    layout.addKeyTouch(MC_KEY_LEFT, TOUCH_PREVIOUS_ITEM);
    layout.addKeyTouch(MC_KEY_SELECT, TOUCH_CURRENT_ITEM);
    layout.addKeyTouch(MC_KEY_RIGHT, TOUCH_NEXT_ITEM);
}
