/*
 * Builds the teaching texts and signs from the elements of a level. Both makers create their
 * object and pass it through setUp, which places it, hides it and gives it a fade timeline that
 * starts at once only for TUTORIAL_AT_ONCE. A sign's picture follows from its element's name, so
 * isTutorialSign should hold before makeTutorialSign is called. A pointer sign also gets a second,
 * repeating timeline that moves it, and plays that one instead.
 */
#include "ksr/game/play/tutorials.h"

#include "ksr/game/play/level_file.h"
#include "ksr/game/quads/scene_quads.h"
#include "ksr/game/shell/catalogue/resource_ids.h"

namespace {

constexpr float kTextHoldSeconds = 5;
constexpr float kSignHoldSeconds = 5.2f;
constexpr float kPointerTilt = 10;
constexpr int kPointerRounds = 2;
constexpr Vector kPointerHalfway{115, 0};
constexpr Vector kPointerEnd{220, 0};

/// The element names of the signs, in the order of their quads.
constexpr const unichar* kSignNames[TUTORIAL_SIGN_QUAD_COUNT] = {
    U"tutorial01", U"tutorial02", U"tutorial03", U"tutorial04", U"tutorial05",
    U"tutorial06", U"tutorial07", U"tutorial08", U"tutorial09", U"tutorial10"};

/// `TUTORIAL_SIGN_QUAD_COUNT` for an element that is no sign.
int signQuadOf(const XMLNode* element) {
    int quad = TUTORIAL_SIGN_QUAD_FIRST;
    while (quad < TUTORIAL_SIGN_QUAD_COUNT && !isNamed(element, kSignNames[quad])) {
        ++quad;
    }
    return quad;
}

// A template because the text and the sign each declare their own special, with no shared base
// that holds it.
template <class Tutorial>
void setUp(Tutorial* tutorial, XMLNode* element, float holdSeconds) {
    tutorial->setPosition(positionOf(element));
    tutorial->special = element->intAttr(U"special");
    tutorial->color = transparentRGBA;
    // Each key's time counts from the key before it: a text fades in for 1 s, holds for 5 and
    // fades out for 0.5, which makes 6.5 s.
    tutorial->addTimelinewithID(
        Timeline::create({colorKey(transparentRGBA, 0), colorKey(solidOpaqueRGBA, 1),
                          colorKey(solidOpaqueRGBA, holdSeconds), colorKey(transparentRGBA, 0.5f)}),
        TUTORIAL_TIMELINE_SHOW);
    if (tutorial->special == TUTORIAL_AT_ONCE) {
        tutorial->playTimeline(TUTORIAL_TIMELINE_SHOW);
    }
}

void startPointing(GameObjectSpecial* sign, Vector start) {
    // The colour and position keys run side by side. The sign rests for 1.5 s and reaches its end
    // at 2.5 s, and the fade begins at 2.6 s, after it has stopped. Both offsets count from the
    // start, so the second half covers 220 - 115 = 105.
    Timeline* swipe =
        Timeline::create({colorKey(transparentRGBA, 0), colorKey(solidOpaqueRGBA, 0.5f),
                          colorKey(solidOpaqueRGBA, 1), colorKey(solidOpaqueRGBA, 1.1f),
                          colorKey(transparentRGBA, 0.5f), positionKey(start, 0),
                          positionKey(start, 0.5f), positionKey(start, 1),
                          positionKey(start + kPointerHalfway, 0.5f, FRAME_TRANSITION_EASE_IN),
                          positionKey(start + kPointerEnd, 0.5f, FRAME_TRANSITION_EASE_OUT)},
                         TIMELINE_REPLAY);
    swipe->loopsLimit = kPointerRounds;
    sign->addTimelinewithID(swipe, TUTORIAL_TIMELINE_POINT);
    sign->playTimeline(TUTORIAL_TIMELINE_POINT);
    sign->rotation = kPointerTilt;
}

}  // namespace

bool isTutorialSign(const XMLNode* element) {
    return signQuadOf(element) != TUTORIAL_SIGN_QUAD_COUNT;
}

TutorialText* makeTutorialText(XMLNode* element) {
    TutorialText* text = autoreleased(new TutorialText);
    text->initWithFont(fontWithResID(FONT_SMALL));
    text->setAlignment(HCENTER);
    text->setStringandWidth(element->stringAttr(U"text"),
                            static_cast<float>(element->intAttr(U"width")));
    setUp(text, element, kTextHoldSeconds);
    return text;
}

GameObjectSpecial* makeTutorialSign(XMLNode* element) {
    GameObjectSpecial* sign =
        GameObjectSpecial_createWithResIDQuad(IMAGE_TUTORIAL_SIGNS, signQuadOf(element));
    setUp(sign, element, kSignHoldSeconds);
    sign->parseMover(element);
    if (sign->special == TUTORIAL_POINTER) {
        startPointing(sign, positionOf(element));
    }
    return sign;
}
