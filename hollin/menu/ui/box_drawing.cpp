// Draws what all message boxes share, the kinds that have buttons, and the online screens' kinds.
#include <array>

#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/data/resource_registry.h"
#include "hollin/gamesys/draw/graphics.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gamesys/text/text_entry.h"
#include "hollin/gfx/effects/screen_effects.h"
#include "hollin/menu/layout/choice_box_layout.h"
#include "hollin/menu/layout/notice_layout.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/menu/ui/message_box.h"

// Repaints an open message box at each call of MessageBoxDraw: it drops the registered touch
// areas, shades the screen, shows a growing empty panel for the first draws and then lets drawKind
// pick the routine for m_kind. The routines paint back to front and register touch areas along
// with the pictures, so touch input depends on the box having been drawn. The cursor decides which
// choice looks selected, and m_openCounter times both the opening and the blinking. A ButtonPair
// holds what differs between the looks, so that drawTwoButtons and drawButton can be shared.
struct ButtonPair {
    std::array<int, 2> frames{};
    std::array<int, 2> selectedFrames{};
    int pointer = 0;
    // Sideways growth of the touch area in drawTwoButtons. The mission retry box doesn't use it,
    // since its areas come from the layout.
    int touchMarginX = 0;
};

namespace {

using namespace BoxArt;

// Entries in both arrays go by choice number: entry 0 is highlighted when the cursor is 0, and
// keyTwoButtons answers yes for it.
constexpr ButtonPair kYesNo = {
    {FRAME_YES, FRAME_NO}, {FRAME_YES_SELECTED, FRAME_NO_SELECTED}, FRAME_POINTER, 13};
constexpr ButtonPair kNewContinue = {{FRAME_NEW, FRAME_CONTINUE},
                                     {FRAME_NEW_SELECTED, FRAME_CONTINUE_SELECTED},
                                     FRAME_WIDE_POINTER,
                                     3};
constexpr ButtonPair kLeftRight = {
    {FRAME_LEFT, FRAME_RIGHT}, {FRAME_LEFT_SELECTED, FRAME_RIGHT_SELECTED}, FRAME_WIDE_POINTER, 3};

// Growth of a touch area beyond the painted button. For the two-button boxes it applies to the
// height, while the width takes touchMarginX.
constexpr int kTouchMargin = 23;
constexpr int kShadeLevel = 8;

// Uses the width and height of size and ignores its position. Halves are rounded down, so a button
// 41 wide centred on -60 starts at -80.
TGXRECT centredOn(int x, int y, TGXRECT size) {
    return makeRect(x - size.w / 2, y - size.h / 2, size.w, size.h);
}

void addItemTouch(TGXRECT rect) {
    CBBGTouchMgr::instance().AddTouchRect(toScreen(rect));
}

void shadeScreen() {
    const CGsGraphics& graphics = CGsGraphics::instance();
    // The blend routine may be unset. The box is then drawn over an unshaded screen instead of
    // calling through null.
    if (g_funcRGBBlend16) {
        g_funcRGBBlend16(0, 0, graphics.GetScreenWidth(), graphics.GetScreenHeight(), kPixelBlack,
                         kShadeLevel);
    }
}

// The frames for one count of notices follow each other by selected tab, so three notices with the
// last tab open give FRAME_THREE_TABS + 2. The count must lie between 1 and Notices::kMost,
// because it is used less one as an index.
int tabsFrame(int noticeCount, int tab) {
    constexpr std::array<int, Notices::kMost> kFirstFrames = {
        NoticeArt::FRAME_ONE_TAB, NoticeArt::FRAME_TWO_TABS, NoticeArt::FRAME_THREE_TABS};
    return kFirstFrames[noticeCount - 1] + tab;
}

}  // namespace

void CScPopUpMgr::MessageBoxDraw() {
    if (!m_open) {
        return;
    }
    // Has to come before anything is drawn: areas registered earlier would otherwise stay
    // touchable through the box, and clearing later would drop the box's own.
    CBBGTouchMgr::instance().ClearAllTouchRect();
    shadeScreen();
    CScCommonUI::DrawBackBtn();
    // MessageBoxKey tests the same counter against the same limit, so keys start to count only
    // after the box has been drawn in full.
    if (++m_openCounter > kOpeningDraws) {
        drawKind();
        return;
    }
    // Grows by about a quarter of the full height per draw, evenly around the centre. With a
    // height of 100 the first draw gives 1 * 50 / 2 = 25 and the second 50.
    const int height = m_openCounter * (m_rect.h / 2) / 2;
    CScMenuUtility::DrawMyBox(m_rect.x, menuCentre().y - height / 2, m_rect.w, height,
                              BOX_STYLE_DIALOG);
}

// Kinds with plain text get the shared panel, then the text, then the buttons, because a later
// panel would cover them. The other routines paint their own panels. A kind without a case here,
// reserved numbers included, ends up in drawPicture.
void CScPopUpMgr::drawKind() {
    switch (m_kind) {
        case MSGBOX_OK:
            drawTextPanel();
            DrawFSWord();
            return drawOkButton();
        case MSGBOX_YESNO:
        case MSGBOX_CHOICE2:
            drawTextPanel();
            DrawFSWord();
            return drawTwoButtons(m_kind == MSGBOX_YESNO ? kYesNo : kNewContinue);
        case MSGBOX_ITEM_CHOICE:
            return drawItemChoice();
        case MSGBOX_MISSION_RETRY:
            return drawMissionRetry();
        case MSGBOX_NET_WAIT:
            return drawNetWait();
        case MSGBOX_INPUT_ID:
        case MSGBOX_INPUT_GROUP:
            return drawRankingEntry();
        case MSGBOX_INPUT_NAME:
            return drawNameEntry();
        case MSGBOX_NOTICE:
            return drawNotice();
        case MSGBOX_ACE_SKILL:
        case MSGBOX_SKILL_EQUIP:
            return drawSkillList();
        case MSGBOX_PLAYER_UPGRADE:
            return drawPlayerUpgrade();
        default:
            return drawPicture();
    }
}

void CScPopUpMgr::mountTouch() {
    CBBGTouchMgr& touch = CBBGTouchMgr::instance();
    // The touch manager gets a pointer to the box's own m_choices, not a copy, so the box must
    // outlive that use or another keymap must be mounted first.
    touch.m_keymap = &m_choices;
    touch.m_itemOffset = 0;
}

// Choice numbers double as touch numbers of the layout, so the areas for the choices have to be
// numbers 0 to count - 1 there, in cursor order.
void CScPopUpMgr::offerChoices(const MenuLayout& layout, int count) {
    mountTouch();
    for (int choice = 0; choice < count; ++choice) {
        layout.addItemTouch(choice);
    }
}

// The extra height is added below, as the top edge stays put. m_rect itself doesn't change, so
// buttons placed by m_rect.h keep their distance from the centre.
void CScPopUpMgr::drawTextPanel(int extraHeight) const {
    CScMenuUtility::DrawMyBox(m_rect.x, m_rect.y, m_rect.w, m_rect.h + extraHeight,
                              BOX_STYLE_DIALOG);
}

void CScPopUpMgr::DrawFSWord() const {
    // The corner is measured from the centre and its x must be negative: -80 gives a width of 160,
    // which leaves equal margins left and right.
    CScMenuUtility::drawMarkup(m_text.c_str(),
                               makeRect(m_textCorner.x, m_textCorner.y, -2 * m_textCorner.x, 0),
                               kPixelBlack);
}

void CScPopUpMgr::drawOkButton() const {
    constexpr int kAboveBottom = 17;
    const MenuSprites buttons(RES_PZX_BOX);
    // The place is counted from the menu's origin and not from m_rect.y, so the button sits 17
    // above the lower edge as long as the box is centred there. A height of 100 puts its centre at
    // 33.
    const TGXRECT place = centredOn(0, m_rect.h / 2 - kAboveBottom, buttons.frameRect(FRAME_OK));
    buttons.drawAt(FRAME_OK, place.x, place.y);
    // A touch here arrives as the select key, which applyKey takes as closing the message. No
    // cursor is involved, so mountTouch isn't needed.
    CBBGTouchMgr::instance().AddKeyTouchRect(MC_KEY_SELECT,
                                             toScreen(grownBy(place, kTouchMargin, kTouchMargin)));
}

void CScPopUpMgr::drawTwoButtons(const ButtonPair& look) {
    constexpr std::array<int, 2> kCentres = {-60, 60};
    constexpr int kAboveBottom = 20;
    mountTouch();
    for (int choice = 0; choice < 2; ++choice) {
        const TGXRECT place = centredOn(kCentres[choice], m_rect.h / 2 - kAboveBottom,
                                        MenuSprites(RES_PZX_BOX).frameRect(look.frames[choice]));
        drawButton(look, choice, place);
        // drawButton shakes its own copy of place, so the touch area stays still while the
        // selected button moves.
        addItemTouch(grownBy(place, look.touchMarginX, kTouchMargin));
    }
}

void CScPopUpMgr::drawButton(const ButtonPair& look, int choice, TGXRECT place) const {
    const MenuSprites buttons(RES_PZX_BOX);
    if (choice != cursor()) {
        buttons.drawAt(look.frames[choice], place.x, place.y);
        return;
    }
    place = CScMenuUtility::instance().shaken(place);
    buttons.drawAt(look.selectedFrames[choice], place.x, place.y);
    // Drawn last and at the shaken place, so that the pointer lies on top of the button and moves
    // with it.
    buttons.drawAt(blinkFrame(look.pointer, m_openCounter), place.x, place.y);
}

void CScPopUpMgr::drawItemChoice() {
    using namespace ShopChoiceArt;
    constexpr int kExtraHeight = 10;
    constexpr std::array<TGXPOINT, 2> kCentres = {{{-55, 15}, {55, 15}}};
    drawTextPanel(kExtraHeight);
    DrawFSWord();
    // Outside the careers the box offers no shops, and its text says what lies left and right.
    if (!CScResMgr::instance().GetPzx(RES_PZX_MYL_LOCKER_ICON)) {
        // The answer is still the cursor, 0 or 1, because keyTwoButtons goes by the kind of box
        // and not by the buttons shown.
        return drawTwoButtons(kLeftRight);
    }
    const MenuSprites icons(RES_PZX_MYL_LOCKER_ICON);
    mountTouch();
    for (int choice = 0; choice < 2; ++choice) {
        // Counts on the two shop images being neighbours in the order of ItemChoice, since the
        // same number picks the image and becomes the answer.
        const TGXRECT place = centredOn(kCentres[choice].x, kCentres[choice].y,
                                        icons.imageRect(IMAGE_MONEY_SHOP + choice));
        addItemTouch(grownBy(place, kTouchMargin, kTouchMargin));
        if (choice != cursor()) {
            icons.drawImage(IMAGE_MONEY_SHOP + choice, place.x, place.y);
            continue;
        }
        const TGXRECT moved = CScMenuUtility::instance().shaken(place);
        // The glow goes under the icon and the pointer over it, so these three draws can't change
        // places.
        CScMenuUtility::DrawBoundFrame(moved, FRAME_SHOP_GLOW, RES_PZX_MYL_MAIN);
        icons.drawImage(IMAGE_MONEY_SHOP_SELECTED + choice, moved.x, moved.y);
        CScMenuUtility::DrawBoundFrame(moved, blinkFrame(FRAME_SHOP_POINTER, m_openCounter),
                                       RES_PZX_MYL_MAIN);
    }
}

void CScPopUpMgr::drawMissionRetry() {
    using namespace RetryArt;
    const MenuLayout layout(RES_PZX_RACE_MAIN, FRAME_RETRY);
    CScMenuUtility::DrawMyBox(layout.box(BOX_RETRY_PANEL), BOX_STYLE_DIALOG);
    CScMenuUtility::DrawMyBox(layout.box(BOX_POINTS_PANEL), BOX_STYLE_DIALOG);
    CScMenuUtility::DrawMyBox(layout.box(BOX_QUESTION_PAPER), BOX_STYLE_PAPER);
    // Comes after the three boxes, which would cover the frame, and before the figures, which are
    // written on it.
    layout.draw();

    const auto drawPoints = [&layout](int points, int box) {
        CScMenuUtility::DrawBoldWordCenter(CScMenuUtility::itoa2(points).c_str(), layout.box(box),
                                           kPixelWhite);
    };
    drawPoints(CScProtocol::instance().m_results.missionReward, BOX_REWARD);
    drawPoints(CScSaveMgr::instance().m_option.gPoints, BOX_RETRY_BALANCE);
    CScMenuUtility::drawMarkup(m_text.c_str(), layout.box(BOX_QUESTION), kPixelBlack);
    for (int choice = 0; choice < 2; ++choice) {
        drawButton(kYesNo, choice, layout.box(BOX_FIRST_BUTTON + choice));
    }
    offerChoices(layout, 2);
}

void CScPopUpMgr::drawRankingEntry() {
    using namespace EntryArt;
    constexpr TGXPOINT kTextInset = {10, 1};
    const MenuSprites sprites(RES_PZX_MAIN_SUBMENU);
    const MenuLayout layout(sprites, m_kind == MSGBOX_INPUT_ID ? FRAME_RANKING_ID : FRAME_GROUP);
    CGsAutomata& entry = CGsAutomata::instance();
    // Confirm looks selected only once the text entry is no longer enabled. Until then neither the
    // hint nor a pointer is drawn.
    const bool onConfirm = !entry.IsEnabled() && cursor() == TOUCH_CONFIRM;
    drawTextPanel();
    layout.draw();

    const TGXRECT confirm = layout.box(BOX_CONFIRM);
    CScMenuUtility::DrawBoundLeftUpFrame(
        confirm, onConfirm ? FRAME_CONFIRM_SELECTED : FRAME_CONFIRM, RES_PZX_BOX);
    if (!entry.IsEnabled()) {
        sprites.draw(FRAME_EDIT_HINT);
        if (onConfirm) {
            CScMenuUtility::DrawBoundLeftUpFrame(confirm, blinkFrame(FRAME_POINTER, m_openCounter),
                                                 RES_PZX_BOX);
        } else {
            sprites.draw(blinkFrame(FRAME_FIELD_POINTER, m_openCounter));
        }
    }
    // The entry draws its text in screen coordinates, unlike the menu helpers above, so the field
    // has to be converted first.
    const TGXRECT field = toScreen(layout.box(BOX_FIELD_TEXT));
    entry.DrawText(field.x + kTextInset.x, field.y + kTextInset.y,
                   CGsGraphics::instance().GetFont(), kPixelWhite, true, GS_ALIGN_LEFT,
                   CGxBFont::kNoWrap);
    offerChoices(layout, 2);
}

void CScPopUpMgr::drawNameEntry() const {
    constexpr int kPromptLineSpacing = 5;
    constexpr int kNormalLineSpacing = 3;
    const MenuLayout layout(RES_PZX_MAIN_SUBMENU, EntryArt::FRAME_PLAYER_NAME);
    drawTextPanel();
    layout.draw();
    // Without a font the prompt is skipped, but the frame is still drawn and the touch area still
    // set.
    if (CGxBFont* font = CGsGraphics::instance().GetFont()) {
        font->SetVSpace(kPromptLineSpacing);
        CScMenuUtility::drawMarkup("!C!c000000Insert your name.!N!C(Maximum of 10 characters)",
                                   layout.box(EntryArt::BOX_NAME_PROMPT), kPixelBlack);
        // The font is shared, so the wider spacing of the prompt must be undone here or it would
        // carry over to text drawn later.
        font->SetVSpace(kNormalLineSpacing);
        font->SetColor(kPixelWhite);
    }
    CBBGTouchMgr::instance().SetAllScreenTouch();
}

void CScPopUpMgr::drawNotice() const {
    using namespace NoticeArt;
    const MenuSprites sprites(RES_PZX_MAIN_SUBMENU);
    const MenuLayout layout(sprites, FRAME_NOTICE);
    CScMenuUtility::DrawMyBox(layout.box(BOX_NOTICE_PANEL), BOX_STYLE_DIALOG);
    layout.draw();
    CScMenuUtility::DrawMyBox(layout.box(BOX_PAPER), BOX_STYLE_PAPER);
    sprites.draw(FRAME_SCROLL_BAR);
    // The choices of this box are its notices, so the item count selects the set of tabs and the
    // cursor the open one.
    sprites.draw(tabsFrame(m_choices.itemCount(), cursor()));
    CScCommonUI::drawHelpText();

    // The arrows send keys instead of moving a cursor, so they go through keyNotice just as
    // pressed keys do.
    layout.addKeyTouch(MC_KEY_UP, TOUCH_UP);
    layout.addKeyTouch(MC_KEY_DOWN, TOUCH_DOWN);
    layout.addKeyTouch(MC_KEY_LEFT, TOUCH_LEFT);
    layout.addKeyTouch(MC_KEY_RIGHT, TOUCH_RIGHT);
    if (CScProtocol::instance().m_nPopupPurpose == Purpose::NOTICES) {
        // A touch on the text sends back, which keyNotice treats as having read the notice.
        CBBGTouchMgr::instance().AddKeyTouchRect(MC_KEY_BACK, toScreen(layout.box(BOX_TEXT)));
    }
}

void CScPopUpMgr::drawNetWait() const {
    using namespace WaitArt;
    constexpr int kBeats = 3;
    const MenuLayout layout(RES_PZX_LOADING, FRAME_WAIT);
    CScMenuUtility::DrawMyBox(layout.box(BOX_WAIT_PANEL), BOX_STYLE_DIALOG);
    layout.draw();
    CScMenuUtility::DrawMyBox(layout.box(BOX_WAIT_PAPER), BOX_STYLE_PAPER);
    CScMenuUtility::drawMarkup(CScProtocol::instance().m_online.waitText.c_str(),
                               layout.box(BOX_WAIT_TEXT), kPixelBlack);
    // Each picture stays for two draws: counters 6 and 7 give beat 0, 8 and 9 beat 1, 10 and 11
    // beat 2, and 12 starts again.
    MenuSprites(RES_PZX_LOADING).draw(FRAME_FIRST_BEAT + m_openCounter / 2 % kBeats);
}
