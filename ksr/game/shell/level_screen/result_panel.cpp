// Builds the result panel on the markers of its picture.
#include "ksr/engine/foundation/strings/ns_string.h"
#include "ksr/engine/scene/image/image.h"
#include "ksr/engine/scene/image/quad_placement.h"
#include "ksr/engine/scene/text/text.h"
#include "ksr/game/quads/level_screen_quads.h"
#include "ksr/game/shell/catalogue/ksr_resource_mgr.h"
#include "ksr/game/shell/level_screen/box_open_close.h"
#include "ksr/game/shell/level_screen/game_buttons.h"
#include "ksr/game/shell/menu/menu_controller.h"

namespace {

constexpr float kPanelFadeSeconds = 0.5f;
constexpr float kStampSeconds = 0.5f;
constexpr float kStampStartScale = 3;

struct ResultButton {
    MenuString label;
    GameButton id;
    ResultQuad marker;
};

// One row for each button. createResultPanel makes them in this order, so a new button needs a row
// with its label, id and marker and no other change there.
constexpr ResultButton kButtons[] = {
    {STRING_REPLAY, GAME_BUTTON_RESULT_RESTART, RESULT_MARKER_RESTART_BUTTON},
    {STRING_NEXT, GAME_BUTTON_RESULT_NEXT, RESULT_MARKER_NEXT_BUTTON},
    {STRING_MENU, GAME_BUTTON_RESULT_QUIT, RESULT_MARKER_QUIT_BUTTON},
};

constexpr const unichar* kStarNames[kStarsPerLevel] = {U"star1", U"star2", U"star3"};

// Keeps the element's own type, so callers store an Image or a Text without a cast. The element
// may come from another resource; the marker is looked up in IMAGE_MENU_RESULT.
template <class Element>
Element* addAtMarker(BaseElement* panel, Element* element, int marker) {
    element->anchor = CENTER;
    setElementPositionWithQuadOffset(element, IMAGE_MENU_RESULT, marker);
    panel->addChild(element);
    return element;
}

Image* addImage(BaseElement* panel, ResultQuad quad, int marker) {
    return addAtMarker(panel, Image_createWithResIDQuad(IMAGE_MENU_RESULT, quad), marker);
}

Text* addText(BaseElement* panel, const unichar* name, int font, int marker) {
    Text* text = autoreleased(new Text)->initWithFont(fontWithResID(font));
    text->setName(NSS(name));
    return addAtMarker(panel, text, marker);
}

Timeline* createFade(RGBAColor from, RGBAColor to) {
    return Timeline::create({colorKey(from, 0), colorKey(to, kPanelFadeSeconds)});
}

/// Its only timeline slams it onto the panel.
Image* createNewBestStamp() {
    Image* stamp = Image_createWithResIDQuad(IMAGE_MENU_RESULT_EN, RESULT_STAMP_QUAD_NEW_BEST);
    stamp->setEnabled(false);
    // Scale and colour run side by side for the same half second, from three times the size and
    // transparent to normal size and opaque. Easing in makes the stamp fastest as it lands.
    stamp->addTimeline(Timeline::create({
        scaleKey(kStampStartScale, 0),
        scaleKey(1, kStampSeconds, FRAME_TRANSITION_EASE_IN),
        colorKey(transparentRGBA, 0),
        colorKey(solidOpaqueRGBA, kStampSeconds, FRAME_TRANSITION_EASE_IN),
    }));
    return stamp;
}

}  // namespace

// Must run before showStars and showResultPanel, which use the elements stored here without
// checking them.
void BoxOpenClose::createResultPanel(ButtonDelegate* buttonDelegate) {
    BaseElement* panel = resultPanel = autoreleased(new BaseElement)->init();
    panel->anchor = panel->parentAnchor = CENTER;
    panel->setEnabled(false);
    panel->addTimelinewithID(createFade(transparentRGBA, solidOpaqueRGBA), kPanelFadeIn);
    panel->addTimelinewithID(createFade(solidOpaqueRGBA, transparentRGBA), kPanelFadeOut);
    addChildwithID(panel, kPanelChild);

    for (int star = 0; star < kStarsPerLevel; ++star) {
        // The star markers must follow one another: star 2 takes the marker two after
        // RESULT_MARKER_STAR_1.
        m_stars[star] = addImage(panel, RESULT_QUAD_STAR_EMPTY, RESULT_MARKER_STAR_1 + star);
        m_stars[star]->setName(NSS(kStarNames[star]));
    }
    m_passText = addText(panel, U"passText", FONT_BIG, RESULT_MARKER_PASS_TEXT);
    // Can run only now, as it writes to every star and to m_passText. It also gives m_passText its
    // first string.
    showStars(0);
    addImage(panel, RESULT_QUAD_SEPARATOR, RESULT_MARKER_SEPARATOR);
    newBestImage = addAtMarker(panel, createNewBestStamp(), RESULT_MARKER_NEW_BEST);
    for (const auto& [label, id, marker] : kButtons) {
        addAtMarker(panel,
                    MenuController::createShortButtonWithTextIDDelegate(menuString(label), id,
                                                                        buttonDelegate),
                    marker);
    }
    m_dataTitle = addText(panel, U"dataTitle", FONT_SMALL, RESULT_MARKER_DATA_TITLE);
    m_dataValue = addText(panel, U"dataValue", FONT_SMALL, RESULT_MARKER_DATA_VALUE);
    m_scoreValue = addText(panel, U"scoreValue", FONT_NUMBERS_BIG, RESULT_MARKER_SCORE);

    confettiLayer = autoreleased(new BaseElement)->init();
    panel->addChild(confettiLayer);
}

// With a count of 2, stars 0 and 1 are filled, star 2 is empty and the text is
// STRING_PASSED_NO_STARS + 2. The count must lie between 0 and kStarsPerLevel, and the strings
// must follow in that order, or an unrelated text appears.
void BoxOpenClose::showStars(int count) {
    for (int star = 0; star < kStarsPerLevel; ++star) {
        m_stars[star]->setDrawQuad(star < count ? RESULT_QUAD_STAR_FILLED : RESULT_QUAD_STAR_EMPTY);
    }
    m_passText->setString(menuString(STRING_PASSED_NO_STARS + count));
}

// Resets what an earlier result may have left behind, so the same panel can be shown again and
// again.
void BoxOpenClose::showResultPanel() {
    countState = COUNT_START;
    for (Text* text : {m_scoreValue, m_dataTitle, m_dataValue}) {
        text->setEnabled(false);
    }
    // Undoes any move of the title since the panel was built or last shown.
    setElementPositionWithQuadOffset(m_dataTitle, IMAGE_MENU_RESULT, RESULT_MARKER_DATA_TITLE);
    newBestImage->setEnabled(false);
    resultPanel->playTimeline(kPanelFadeIn);
    resultPanel->setEnabled(true);
}
