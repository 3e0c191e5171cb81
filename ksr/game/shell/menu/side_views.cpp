// The views beside the way to a level: options, the reset question, the about text and the black
// screen under a movie.
#include <algorithm>

#include "ksr/engine/foundation/math/screen_metrics.h"
#include "ksr/engine/scene/widgets/layout_boxes.h"
#include "ksr/engine/scene/widgets/shape_elements.h"
#include "ksr/engine/scene/widgets/toggle_button.h"
#include "ksr/game/quads/menu_quads.h"
#include "ksr/game/shell/app/ksr_preferences.h"
#include "ksr/game/shell/catalogue/ksr_resource_mgr.h"
#include "ksr/game/shell/menu/elements/menu_pieces.h"
#include "ksr/game/shell/menu/elements/menu_view.h"
#include "ksr/game/shell/menu/menu_controller.h"

namespace {

constexpr float kOptionGap = 10;

// Both sides together: on a screen 320 wide the question wraps at 280, which leaves 20 on either
// side of the centred text.
constexpr float kResetQuestionMargins = 40;
constexpr Vector kResetQuestionOffset{0, -50};
// The answers are measured from the bottom edge, negative being up, so Yes stands 60 above No. The
// question is measured from the centre instead, and the distance between it and the answers
// changes with the screen's height.
constexpr Vector kResetYesOffset{0, -140};
constexpr Vector kResetNoOffset{0, -80};

// This and the suffix fill the placeholders of the about text, in that order. A changed text must
// keep two string placeholders.
constexpr const unichar* kVersion = U"1.2";
constexpr const unichar* kVersionSuffix = U" ";
constexpr float kAboutWidth = 310;
constexpr float kAboutHeight = 350;
// Added to the height of the text before the scrolling area is sized, so the end of the text can
// be scrolled clear of the window's lower edge.
constexpr int kSpaceBelowAboutText = 30;
// Above the centre of the text.
constexpr float kMakerLogoRise = 330;
constexpr float kWvgaMakerLogoRise = 300;
/// For each update, however long that is.
constexpr float kAboutScrollStep = 0.5f;

// The toggle starts on its first label, the one for on, so it is flipped once when the saved
// setting is off. The labels have to be passed in this order for the button to agree with the
// setting.
ToggleButton* createSwitch(NSString* key, int onLabel, int offLabel, int id, ButtonDelegate* menu) {
    ToggleButton* toggle = MenuController::createToggleButtonWithText1Text2IDDelegate(
        menuString(onLabel), menuString(offLabel), id, menu);
    if (!Preferences::_getBooleanForKey(key)) {
        toggle->toggle();
    }
    return toggle;
}

}  // namespace

// The switches read the preferences while the view is being built. A setting changed later by
// other means does not reach their labels until the view is built again.
void MenuController::createOptions() {
    VBox* column =
        autoreleased(new VBox)->initWithOffsetAlignWidth(kOptionGap, HCENTER, SCREEN_WIDTH);
    column->addChild(
        createSwitch(PREFS_SOUND_ON, STRING_SOUND_ON, STRING_SOUND_OFF, MENU_BUTTON_SOUND, this));
    column->addChild(
        createSwitch(PREFS_MUSIC_ON, STRING_MUSIC_ON, STRING_MUSIC_OFF, MENU_BUTTON_MUSIC, this));
    column->addChild(
        createButtonWithTextIDDelegate(menuString(STRING_ABOUT), MENU_BUTTON_ABOUT, this));
    column->addChild(
        createButtonWithTextIDDelegate(menuString(STRING_RESET), MENU_BUTTON_RESET, this));

    Image* background = createBackgroundWithLogo(false);
    background->addChild(createBackButtonWithDelegateID(this, MENU_BUTTON_BACK_TO_MAIN));
    background->addChild(anchored(column, CENTER));
    addViewwithID(MenuView::createWithContent(background), MENU_VIEW_OPTIONS);
}

void MenuController::createReset() {
    Text* question = createText(FONT_BIG, menuString(STRING_RESET_QUESTION), HCENTER,
                                SCREEN_WIDTH - kResetQuestionMargins);
    Button* yes =
        createButtonWithTextIDDelegate(menuString(STRING_YES), MENU_BUTTON_RESET_YES, this);
    Button* no = createButtonWithTextIDDelegate(menuString(STRING_NO), MENU_BUTTON_RESET_NO, this);

    Image* background = createBackgroundWithLogo(false);
    background->addChild(anchored(question, CENTER, kResetQuestionOffset));
    background->addChild(anchored(yes, BOTTOM | HCENTER, kResetYesOffset));
    background->addChild(anchored(no, BOTTOM | HCENTER, kResetNoOffset));
    background->addChild(createBackButtonWithDelegateID(this, MENU_BUTTON_BACK_TO_OPTIONS));
    addViewwithID(MenuView::createWithContent(background), MENU_VIEW_RESET);
}

// Also sets `aboutContainer`, which `scrollAboutText` uses without a check, so this has to run
// before the first scroll.
void MenuController::createAbout() {
    addViewwithID(createScrollableViewWithText(menuString(STRING_ABOUT_TEXT), &aboutContainer,
                                               MENU_BUTTON_BACK_TO_OPTIONS),
                  MENU_VIEW_ABOUT);
}

// The text is a format string for the version and its suffix. The caller gets a plain pointer to
// the autoreleased scrolling window; it holds no reference of its own, so the pointer is good only
// as long as the view keeps the window.
MenuView* MenuController::createScrollableViewWithText(NSString* text,
                                                       ScrollableContainer** container,
                                                       int backButtonID) {
    Text* credits =
        createText(FONT_SMALL, NSString::stringWithFormat(text, kVersion, kVersionSuffix), HCENTER,
                   kAboutWidth);
    // Must come before the container is set up, which takes its content height from here: a text
    // 900 high scrolls as 930 behind a window of 350.
    credits->height += kSpaceBelowAboutText;
    // The logo is a child of the text and not of the window, so it scrolls along with the words.
    // Its offset is counted from the text's centre, so a text of a different length needs a
    // different rise to keep the logo in the same place relative to the first line.
    credits->addChild(anchored(Image_createWithResIDQuad(IMAGE_MENU_LOGO, QUAD_LOGO_MAKER), CENTER,
                               {0, -(IS_WVGA ? kWvgaMakerLogoRise : kMakerLogoRise)}));

    ScrollableContainer* window = autoreleased(new ScrollableContainer);
    window->initWithWidthHeightContainerWidthHeight(kAboutWidth, kAboutHeight, kAboutWidth,
                                                    static_cast<float>(credits->height));
    window->addChild(credits);
    *container = window;

    Image* background = createBackgroundWithLogo(false);
    background->addChild(anchored(window, CENTER));
    background->addChild(createBackButtonWithDelegateID(this, backButtonID));
    return MenuView::createWithContent(background);
}

// Moves the text by one step and stops at the end without starting over: with an end of 100, a
// scroll of 99.8 becomes 100, not 100.3. The end is held at zero or more because `std::clamp`
// needs its lower bound not to exceed its upper one, even for a text shorter than the window.
void MenuController::scrollAboutText() {
    const Vector scroll = aboutContainer->getScroll();
    const float end = std::max(aboutContainer->getMaxScroll().y, 0.0f);
    aboutContainer->setScroll({scroll.x, std::clamp(scroll.y + kAboutScrollStep, 0.0f, end)});
}

// Unlike the other views here it has no background picture and no back button, just a black
// rectangle. The casts cut off any fraction of the screen's size.
void MenuController::createMovieView() {
    RectangleElement* screen = autoreleased(new RectangleElement)->init();
    screen->width = static_cast<int>(SCREEN_WIDTH);
    screen->height = static_cast<int>(SCREEN_HEIGHT);
    screen->color = blackRGBA;
    addViewwithID(MenuView::createWithContent(screen), MENU_VIEW_MOVIE);
}
