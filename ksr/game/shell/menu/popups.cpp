// The menus' questions and messages: what each shows, and how they are opened and closed.
#include <algorithm>

#include "ksr/engine/app/view.h"
#include "ksr/engine/scene/image/quad_placement.h"
#include "ksr/engine/scene/widgets/layout_boxes.h"
#include "ksr/game/quads/menu_quads.h"
#include "ksr/game/shell/app/ksr_preferences.h"
#include "ksr/game/shell/app/ksr_root_controller.h"
#include "ksr/game/shell/catalogue/ksr_resource_mgr.h"
#include "ksr/game/shell/menu/elements/menu_pieces.h"
#include "ksr/game/shell/menu/elements/popup.h"
#include "ksr/game/shell/menu/menu_controller.h"

namespace {

// Ties `createPopup`, which gives this name to each popup built here, to `closeNamedPopup`, which
// searches the active view for it. That way a popup can be closed even if `activePopup` does not
// point to it.
NSString* const kPopupName = constantString(U"popup");

constexpr int kFrameChild = 0;
constexpr float kTextWidth = 250;

// Distances from a marker, downward.
constexpr float kExitYesShift = -50;
constexpr float kQuestionShift = 5;
constexpr float kStatusShift = -30;
constexpr float kFinishedHintShift = -40;
constexpr int kAnswerGap = 8;

Popup* createPopup() {
    Popup* popup = autoreleased(new Popup)->init();
    popup->setName(kPopupName);
    popup->addChildwithID(createUncutImage(IMAGE_MENU_POPUP, QUAD_POPUP_FRAME), kFrameChild);
    return popup;
}

// The shift is added to the marker's own position, so it has to follow the placement. Positive
// values move the element down: `kQuestionShift` lowers a question by 5, while `kStatusShift`
// raises a message by 30.
void addAtMarker(BaseElement* parent, BaseElement* element, int marker, float shift = 0) {
    element->anchor = CENTER;
    setElementPositionWithQuadOffset(element, IMAGE_MENU_POPUP, marker);
    element->y += shift;
    parent->addChild(element);
}

Text* centredText(int font, int string, float wrapWidth = kTextWidth) {
    return createText(font, menuString(string), HCENTER, wrapWidth);
}

/// No wider than it needs to be.
Text* fittedText(NSString* text) {
    // The text is measured first and then wrapped at the smaller of its own width and 250: one
    // that is 180 wide gets 180, one that is 400 wide wraps at 250. Without a font to measure
    // with, it falls back to 250.
    Font* font = fontWithResID(FONT_BIG);
    const float ownWidth = font != nullptr ? font->stringWidth(text) : kTextWidth;
    return createText(FONT_BIG, text, HCENTER, std::min(ownWidth, kTextWidth));
}

Button* answer(int string, int id, ButtonDelegate* menu) {
    return MenuController::createButtonWithTextIDDelegate(menuString(string), id, menu);
}

// The index stops at `kLastBox`, so on the last box the table is read at that box itself and not
// past it. With 80 stars required and 72 earned the result is 8; it is not held above zero if the
// player has more than enough.
int starsMissingForNextBox() {
    const int nextBox = std::min(KSRRootController::shared()->getPack() + 1, kLastBox);
    return PACK_UNLOCK_STARS[nextBox] - KSRPreferences::getTotalStars();
}

}  // namespace

void MenuController::showExitPopup() {
    Popup* popup = createPopup();
    addAtMarker(popup, centredText(FONT_BIG, STRING_EXIT_QUESTION), QUAD_POPUP_TOP_TEXT_MARKER);
    addAtMarker(popup, answer(STRING_YES, MENU_BUTTON_EXIT, this), QUAD_POPUP_BUTTON_MARKER,
                kExitYesShift);
    addAtMarker(popup, answer(STRING_NO, MENU_BUTTON_EXIT_NO, this), QUAD_POPUP_BUTTON_MARKER);
    activePopup = present(popup);
}

// Yes is created before it is placed because its height decides how far it goes above No. Both
// start from the same marker: a button 60 high is raised by 60 + 8 = 68, which leaves a gap of 8
// between them.
void MenuController::showYesNoPopup(NSString* text, int yesID, int noID) {
    Popup* popup = createPopup();
    Button* yes = answer(STRING_YES, yesID, this);
    addAtMarker(popup, fittedText(text), QUAD_POPUP_TOP_TEXT_MARKER, kQuestionShift);
    addAtMarker(popup, yes, QUAD_POPUP_BUTTON_MARKER,
                static_cast<float>(-(yes->height + kAnswerGap)));
    addAtMarker(popup, answer(STRING_NO, noID, this), QUAD_POPUP_BUTTON_MARKER);
    activePopup = present(popup);
}

// OK carries the id for declining a restore, so the menu gets the same answer from this message as
// from a No to the restore question.
void MenuController::showStatusPopup(NSString* text) {
    Popup* popup = createPopup();
    addAtMarker(popup, fittedText(text), QUAD_POPUP_MIDDLE_TEXT_MARKER, kStatusShift);
    addAtMarker(popup, answer(STRING_OK, MENU_BUTTON_RESTORE_NO, this), QUAD_POPUP_BUTTON_MARKER);
    activePopup = present(popup);
}

// The result of `present` is dropped, so `activePopup` does not point to this popup and
// `closeActivePopup` will not find it. Closing it takes `closeNamedPopup`.
void MenuController::showCantUnlockPopup() {
    Popup* popup = createPopup();
    addAtMarker(popup, centredText(FONT_BIG, STRING_CANT_UNLOCK_ABOVE_STARS, Text::kUnlimited),
                QUAD_POPUP_TOP_TEXT_MARKER);
    addAtMarker(popup, centredText(FONT_BIG, STRING_CANT_UNLOCK_BELOW_STARS, Text::kUnlimited),
                QUAD_POPUP_MIDDLE_TEXT_MARKER);
    addAtMarker(popup, centredText(FONT_SMALL, STRING_CANT_UNLOCK_HINT),
                QUAD_POPUP_BOTTOM_TEXT_MARKER);
    addAtMarker(popup, createTextWithStar(numberText(starsMissingForNextBox())),
                QUAD_POPUP_STARS_MARKER);
    addAtMarker(popup, answer(STRING_OK, MENU_BUTTON_CLOSE_POPUP, this), QUAD_POPUP_BUTTON_MARKER);
    present(popup);
}

void MenuController::showGameFinishedPopup() {
    Popup* popup = createPopup();
    // The contents become children of the frame, not of the popup as in the other messages, so
    // they are laid out within the frame and move with it.
    BaseElement* frame = popup->getChild(kFrameChild);
    addAtMarker(frame, centredText(FONT_BIG, STRING_GAME_FINISHED), QUAD_POPUP_TOP_TEXT_MARKER);
    addAtMarker(frame, centredText(FONT_SMALL, STRING_GAME_FINISHED_HINT),
                QUAD_POPUP_BOTTOM_TEXT_MARKER, kFinishedHintShift);
    addAtMarker(frame, answer(STRING_OK, MENU_BUTTON_CLOSE_POPUP, this), QUAD_POPUP_BUTTON_MARKER);
    present(popup);
}

/// Null when no view is shown that could hold the popup.
Popup* MenuController::present(Popup* popup) {
    View* view = activeView();
    if (view == nullptr) {
        return nullptr;
    }
    popup->showPopup();
    // A free id lower down would put it under an older popup.
    view->addChildwithID(popup, view->childsCount());
    return popup;
}

// The member is cleared before the popup is hidden, so a second call finds null and does nothing,
// as does any call made while the popup is hiding.
void MenuController::closeActivePopup() {
    if (Popup* popup = std::exchange(activePopup, nullptr)) {
        popup->hidePopup();
    }
}

void MenuController::closeNamedPopup() {
    auto* popup = static_cast<Popup*>(activeView()->getChildWithName(kPopupName));
    // If neither pointer is set they compare equal, and `closeActivePopup` then does nothing. A
    // named popup that is not the tracked one is hidden below, and `activePopup` keeps its value.
    if (popup == activePopup) {
        closeActivePopup();
    } else if (popup != nullptr) {
        popup->hidePopup();
    }
}

void MenuController::deleteView(int id) {
    // The check has to come before the base class deletes the view, while `getView` can still find
    // it. A popup on this view goes with it, so the pointer is dropped to keep `closeActivePopup`
    // from using it later. A popup on another view stays tracked.
    if (activePopup != nullptr && activePopup->parent == getView(id)) {
        activePopup = nullptr;
    }
    ViewController::deleteView(id);
}
