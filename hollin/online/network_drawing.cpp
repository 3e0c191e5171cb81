// How the online screens look.
#include <algorithm>

#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/draw/color.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gamesys/text/korean.h"
#include "hollin/menu/layout/box_layout.h"
#include "hollin/menu/layout/digit_layout.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_content.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/online/network_layout.h"
#include "hollin/online/network_menu.h"
#include "hollin/online/online_client.h"
#include "hollin/platform/mc/key_codes.h"

namespace {

using namespace NetworkArt;
using Toolkit = CScMenuUtility;

constexpr int kMarkPeriod = 4;  ///< Menu frames for which each of two marks shows, twice over.
constexpr size_t kShownTag = 4;
/// Pages 0, 1 and 2 of a kind show these lists of the answer.
constexpr int kListOfPage[] = {0, 2, 1};
// Three kinds of three pages make nine menu items, numbered kind by kind.
constexpr int kKindsOfRanking = 3;
constexpr int kPagesPerKind = 3;
constexpr int kTaggedList = 1;  ///< The one list whose rows have no group tag.

MenuSprites art() {
    return MenuSprites(RES_PZX_BOX);
}

/// A name from the server, shown as it is: its marks would otherwise be taken as markup.
std::string shown(const std::string& text) {
    // Swaps each '!' for '.', so "A!Cb" appears as "A.Cb" and the length stays the same.
    std::string plain = text;
    std::replace(plain.begin(), plain.end(), '!', '.');
    return plain;
}

std::string rowName(const RankingRow& row, bool tagged) {
    if (!tagged) {
        return shown(row.id);
    }
    // The tag is cut before it is cleaned, which is equal here because cleaning keeps the length.
    // Id "kim" with tag "ABCDEF" gives "kim/ABCD"; a shorter tag is used whole.
    return shown(row.id) + "/" + shown(row.tag.substr(0, kShownTag));
}

// These come from the saves in memory, not from the server. The numbering must match that of the
// icons, labels and score boxes, which are all picked by adding the kind.
int scoreOfKind(int kind) {
    const CScSaveMgr& saves = CScSaveMgr::instance();
    switch (kind) {
        case 0:
            return saves.m_myLeague.player.popularity;
        case 1:
            return saves.m_season.director.fame;
        default:
            return saves.m_network.cupPoints.GetCupPoint();
    }
}

void drawKind(int kind, TGXRECT icon, TGXRECT label) {
    art().drawAt(FRAME_KIND_ICON + kind, icon.x, icon.y);
    art().drawAt(FRAME_KIND_LABEL + kind, label.x + 70, label.y);
}

}  // namespace

// Draws from back to front: background, panel, layout, then the values. The touch areas are
// cleared first and set up again on every drawing.
void CScNetWork::DRAW_HANDLE_NETWORK_RANKING() {
    const MenuLayout layout(art(), FRAME_SCORES);
    CBBGTouchMgr::instance().ClearAllTouchRect();
    CScCommonUI::instance().DrawBackGround(BACKGROUND_TILED);
    Toolkit::DrawMyBox(layout.box(BOX_SCORES_PANEL), BOX_STYLE_SCREEN);
    layout.draw();
    for (int kind = 0; kind < kKindsOfRanking; ++kind) {
        drawKind(kind, layout.box(BOX_FIRST_SCORE_ICON + kind),
                 layout.box(BOX_FIRST_SCORE_LABEL + kind));
        Toolkit::DrawWordRight(scoreOfKind(kind), layout.box(BOX_FIRST_SCORE_VALUE + kind),
                               kPixelWhite);
    }
    layout.addKeyTouch(MC_KEY_SELECT, TOUCH_SCORES);
}

void CScNetWork::DRAW_HANDLE_NETWORK_RANKING_CHECK() {
    // Item 7 gives kind 7 / 3 = 2 and page 7 % 3 = 1, and that page shows list 2.
    const int kind = m_keymapA.item() / kPagesPerKind;
    const int page = m_keymapA.item() % kPagesPerKind;
    const MenuLayout layout(art(), FRAME_RANKING_PAGE + page);
    CBBGTouchMgr::instance().ClearAllTouchRect();
    CScCommonUI::instance().DrawBackGround(BACKGROUND_TILED);
    Toolkit::DrawMyBox(layout.box(BOX_PAGE_PANEL), BOX_STYLE_SCREEN);
    layout.draw();
    drawKind(kind, layout.box(BOX_PAGE_ICON), layout.box(BOX_PAGE_LABEL));
    // Registered before the early returns below, so the pages can be turned while the answer is
    // still on its way or a list is empty.
    layout.addKeyTouch(MC_KEY_LEFT, TOUCH_PREVIOUS_PAGE);
    layout.addKeyTouch(MC_KEY_RIGHT, TOUCH_NEXT_PAGE);
    // Until the job is complete, only the frame of the page is shown.
    if (!CScSatelite::instance().results().jobComplete) {
        return;
    }
    const int list = kListOfPage[page];
    const std::vector<RankingRow>& rows = m_lists.lists[static_cast<size_t>(list)];
    // Also guards rows.back() further down, which needs at least one row.
    if (rows.empty()) {
        return;
    }
    const bool tagged = list != kTaggedList;
    // The last row of a list is the player's own, so it is left out of the top rows. A list of one
    // row has no top rows and shows only the own one.
    const int top = std::min<int>(kPageRows, static_cast<int>(rows.size()) - 1);
    for (int row = 0; row < top; ++row) {
        const RankingRow& entry = rows[static_cast<size_t>(row)];
        // The rank of a top row is its place in the list, counted from 1; only the own row uses
        // the rank that was sent.
        CScCommonUI::DrawImgNumberCenter(layout.box(BOX_FIRST_ROW_RANK + row), NUMBER_STYLE_WHITE,
                                         row + 1);
        Toolkit::drawMarkup(rowName(entry, tagged).c_str(), layout.box(BOX_FIRST_ROW_NAME + row),
                            kPixelWhite);
        // The score is unsigned, so it is capped at the largest int; a plain cast could turn a
        // high score negative.
        Toolkit::DrawWordRight(static_cast<int>(std::min<uint32_t>(entry.score, INT32_MAX)),
                               layout.box(BOX_FIRST_ROW_SCORE + row), kPixelWhite);
    }
    const RankingRow& own = rows.back();
    CScCommonUI::DrawImgNumberCenter(layout.box(BOX_OWN_RANK), NUMBER_STYLE_WHITE,
                                     static_cast<int>(std::min<uint32_t>(own.rank, INT32_MAX)));
    Toolkit::drawMarkup(rowName(own, tagged).c_str(), layout.box(BOX_OWN_NAME), kPixelWhite);
    Toolkit::DrawWordRight(static_cast<int>(std::min<uint32_t>(own.score, INT32_MAX)),
                           layout.box(BOX_OWN_SCORE), kPixelWhite);
}

void CScNetWork::DRAW_HANDLE_NETWORK_GIVE_GPOINT() {
    const MenuLayout layout(art(), FRAME_GIFT);
    CBBGTouchMgr& touch = CBBGTouchMgr::instance();
    touch.ClearAllTouchRect();
    CScCommonUI::instance().DrawBackGround(BACKGROUND_TILED);
    Toolkit::DrawMyBox(layout.box(BOX_GIFT_PANEL), BOX_STYLE_SCREEN);
    layout.draw();
    Toolkit::drawMarkup(
        "!c000000보유하고 있는 G포인트를 다른 유저에게 선물할 수 있습니다.(타 이통사 전송 가능)"_ko,
        layout.box(BOX_GIFT_INTRO), kPixelWhite);
    const std::string balance = std::to_string(CScSaveMgr::instance().m_option.gPoints) + "G";
    Toolkit::drawMarkup(balance.c_str(), layout.box(BOX_BALANCE), kPixelWhite);
    // The number passes through shown() as well, so a '!' in it cannot act as markup.
    Toolkit::drawMarkup(shown(m_number).c_str(), layout.box(BOX_NUMBER_TEXT), kPixelWhite);
    Toolkit::DrawWordRight(amount(), layout.box(BOX_AMOUNT_VALUE), kPixelWhite, "G");

    // With a period of 4, frames 0 and 1 show the first mark, and frames 2 and 3 the second.
    const bool second = CScProtocol::instance().m_nFrameCount % kMarkPeriod >= kMarkPeriod / 2;
    // In the order of the rows. The second mark of each row is the frame right after its first,
    // which is why 1 is added below.
    constexpr int kMarks[] = {FRAME_AMOUNT_ROW_MARK, FRAME_NUMBER_ROW_MARK, FRAME_SEND_POINTER};
    const int row = m_keymapB.item();
    // Relies on the boxes of the three rows following one another in the layout.
    const TGXRECT place = layout.box(BOX_AMOUNT_ROW + row);
    // While the number is being edited, its row has a mark of its own that does not blink; the
    // other rows keep blinking when chosen.
    const int mark =
        m_editing && row == GIFT_ROW_NUMBER ? FRAME_NUMBER_EDITING : kMarks[row] + (second ? 1 : 0);
    art().drawAt(mark, place.x, place.y);

    // With a message box open, the rows and arrows get no touch areas, and those of the previous
    // drawing were cleared above, so a touch cannot change the gift behind the box.
    if (!firstBox().isOpen()) {
        // Set before the areas are added, so that touching a row works on the keymap of this
        // screen.
        touch.m_keymap = &m_keymapB;
        for (const int area : {TOUCH_AMOUNT_ROW, TOUCH_NUMBER_ROW, TOUCH_SEND_ROW}) {
            layout.addItemTouch(area);
        }
        layout.addKeyTouch(MC_KEY_LEFT, TOUCH_AMOUNT_LESS);
        layout.addKeyTouch(MC_KEY_RIGHT, TOUCH_AMOUNT_MORE);
    }
}
