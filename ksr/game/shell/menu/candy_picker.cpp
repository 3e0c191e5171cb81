// The candy on the logo, which picks the skin that the levels draw, and the hand that demonstrates
// it until the player has tried it once.
#include "ksr/engine/app/view.h"
#include "ksr/engine/foundation/math/screen_metrics.h"
#include "ksr/engine/foundation/timing/delayed_dispatcher.h"
#include "ksr/engine/scene/image/quad_placement.h"
#include "ksr/game/quads/menu_quads.h"
#include "ksr/game/shell/app/ksr_preferences.h"
#include "ksr/game/shell/catalogue/resource_ids.h"
#include "ksr/game/shell/menu/elements/menu_pieces.h"
#include "ksr/game/shell/menu/elements/touch_elements.h"
#include "ksr/game/shell/menu/menu_controller.h"

namespace {

// addDemonstration and showLogoCandy both find the candy by this name.
NSString* const kLogoCandyName = constantString(U"logoCandy");

constexpr float kFirstDemonstrationSeconds = 3;
constexpr float kDemonstrationPeriodSeconds = 14;
constexpr int kGlowPulses = 10;
/// From the candy's centre, up and to the left.
constexpr float kFingertipInset = 5;

// The keyframes of the hand's scale track at which it presses the candy.
constexpr int kFirstPress = 2;
constexpr int kSecondPress = 5;

// The candy quads must follow one another in the order of the stored indices.
int selectedCandyQuad() {
    return QUAD_LOGO_CANDY_FIRST + KSRPreferences::getSelectedCandy();
}

Vector truncated(Vector point) {
    return {std::trunc(point.x), std::trunc(point.y)};
}

// The position is the quad's offset less that of QUAD_LOGO_TITLE, so the element has to be a child
// of the title's image. With the title at (100, 50) and the quad at (160, 90), the element goes to
// (60, 40).
void placeOnLogo(BaseElement* element, int quad) {
    setElementPositionWithRelativeQuadOffset2(element, IMAGE_MENU_LOGO, QUAD_LOGO_TITLE,
                                              IMAGE_MENU_LOGO, quad);
}

TouchImage* createLogoCandy(ButtonDelegate* menu) {
    const int quad = selectedCandyQuad();
    TouchImage* candy = anchored(TouchImage_createWithResIDQuad(IMAGE_MENU_LOGO, quad), LEFT | TOP);
    candy->buttonID = MENU_BUTTON_NEXT_CANDY;
    candy->delegate = menu;
    candy->setName(kLogoCandyName);
    placeOnLogo(candy, quad);
    candy->addTimeline(
        Timeline::create({scaleKey(1, 0), scaleKey(1.15f, 0.1f, FRAME_TRANSITION_EASE_OUT),
                          scaleKey(0.9f, 0.08f, FRAME_TRANSITION_EASE_IN),
                          scaleKey(1, 0.25f, FRAME_TRANSITION_EASE_OUT)}));
    return candy;
}

Timeline* createGlowTimeline(BaseElement* glow) {
    // The glow fades in for 0.3 seconds, stays for 3 and fades out for 0.3, and the last action
    // hides it at 3.6.
    Timeline* timeline = Timeline::create({scaleKey(0.7f, 0), scaleKey(1, 0.3f),
                                           colorKey(transparentRGBA, 0), colorKey(whiteRGBA, 0.3f),
                                           colorKey(whiteRGBA, 3), colorKey(transparentRGBA, 0.3f),
                                           makeSingleAction(glow, ACTION_SET_VISIBLE, 0, 0, 3.6f)});
    // Ten pulses of 0.3 seconds fill the 3 seconds between the fades, and the shrinking key after
    // them ends at 3.6 as well. Changing kGlowPulses means changing the colour keys and the action
    // too.
    for (int pulse = 0; pulse < kGlowPulses; ++pulse) {
        timeline->addKeyFrame(scaleKey(0.9f, 0.15f));
        timeline->addKeyFrame(scaleKey(1, 0.15f));
    }
    timeline->addKeyFrame(scaleKey(0.7f, 0.3f));
    return timeline;
}

Image* createGlow() {
    Image* glow = Image_createWithResIDQuad(IMAGE_CANDY_SELECT_DEMO, QUAD_CANDY_DEMO_GLOW);
    glow->parentAnchor = LEFT | TOP;
    glow->anchor = CENTER;
    glow->setEnabled(false);
    placeOnLogo(glow, QUAD_LOGO_GLOW_MARKER);
    glow->addTimeline(createGlowTimeline(glow));
    return glow;
}

Vector fingertipOn(BaseElement* candy) {
    // The parent goes first, because the candy's drawn position is worked out from the parent's.
    calculateTopLeft(candy->parent);
    calculateTopLeft(candy);
    return truncated({candy->drawX + candy->width / 2 - kFingertipInset,
                      candy->drawY + candy->height / 2 - kFingertipInset});
}

// The hand reaches the candy after 1 second, and the scale keys 2 and 5 press it at 1.5 and 2.1.
// It leaves at 3 and is hidden at 3.5. Adding or removing a scale key shifts the indices that
// kFirstPress and kSecondPress rely on.
Timeline* createHandTimeline(BaseElement* hand, Vector target) {
    const Vector start = truncated({SCREEN_WIDTH, SCREEN_HEIGHT * 2 / 3});
    return Timeline::create({
        positionKey(start, 0),
        positionKey(start, 0.5f),
        positionKey(target, 0.5f, FRAME_TRANSITION_EASE_OUT),
        positionKey(target, 2),
        positionKey(start, 0.5f, FRAME_TRANSITION_EASE_IN),

        colorKey(transparentRGBA, 0),
        colorKey(transparentRGBA, 0.5f),
        colorKey(whiteRGBA, 0.3f),
        colorKey(whiteRGBA, 2.4f),
        colorKey(transparentRGBA, 0.3f),

        scaleKey(1, 0),
        scaleKey(1, 1.3f),
        scaleKey(0.9f, 0.2f),
        scaleKey(1, 0.2f),
        scaleKey(1, 0.2f),
        scaleKey(0.9f, 0.2f),
        scaleKey(1, 0.2f),

        makeSingleAction(hand, ACTION_SET_VISIBLE, 0, 0, 3.5f),
    });
}

}  // namespace

void MenuController::addCandyPicker(BaseElement* logo) {
    logo->addChild(createLogoCandy(this));
    candyFx = createGlow();
    logo->addChild(candyFx);
}

void MenuController::addDemonstration(BaseElement* background) {
    hand = Image_createWithResIDQuad(IMAGE_CANDY_SELECT_DEMO, QUAD_CANDY_DEMO_HAND);
    // Moves the centre of scaling to the hand's top-left corner, so that the hand shrinks towards
    // the fingertip when it presses and the tip stays on the candy.
    hand->rotationCenterX = static_cast<float>(-hand->width / 2);
    hand->rotationCenterY = static_cast<float>(-hand->height / 2);
    hand->setEnabled(false);
    // The logo with its candy must already be in the background, since the hand's target is
    // computed here, once.
    Timeline* timeline =
        createHandTimeline(hand, fingertipOn(background->getChildWithName(kLogoCandyName)));
    // Without this delegate the hand would still move, but the candy wouldn't change at the
    // presses.
    timeline->delegate = this;
    hand->addTimeline(timeline);
    background->addChild(hand);

    // Dropping the old dispatcher drops its waiting call, so a rebuilt menu doesn't run two series
    // of demonstrations.
    releaseAndClear(mainMenuDispatcher);
    mainMenuDispatcher = (new DelayedDispatcher)->init();
    mainMenuDispatcher->callAfterDelay<&MenuController::playHandAnimation>(
        this, kFirstDemonstrationSeconds);
}

void MenuController::playHandAnimation() {
    // Returning without a new call ends the series for good.
    if (Preferences::_getBooleanForKey(PREFS_CANDY_WAS_CHANGED)) {
        return;
    }
    for (Image* element : {hand, candyFx}) {
        // Each timeline ends by hiding its element, so both must be enabled again before every
        // run.
        element->setEnabled(true);
        element->playTimeline(kMenuTimeline);
    }
    // Counted from the start of this run: the demonstrations begin 3, 17, 31 seconds after the
    // menu is built, with about 10 seconds of rest between them.
    mainMenuDispatcher->callAfterDelay<&MenuController::playHandAnimation>(
        this, kDemonstrationPeriodSeconds);
}

void MenuController::timelinereachedKeyFramewithIndex(Timeline* timeline, KeyFrame* keyFrame,
                                                      int index) {
    // The position and colour tracks report their keys here too, with indices of their own, so
    // only the scale track may count as a press.
    if (timeline->element != hand || keyFrame->trackType != TRACK_SCALE) {
        return;
    }
    if (index == kFirstPress) {
        // The first press shows the last candy, or the first one if the last is selected, so that
        // the picture changes. The second press brings the selected candy back; the stored choice
        // isn't touched.
        const bool showsLast = selectedCandyQuad() == QUAD_LOGO_CANDY_LAST;
        showLogoCandy(showsLast ? QUAD_LOGO_CANDY_FIRST : QUAD_LOGO_CANDY_LAST);
    } else if (index == kSecondPress) {
        showLogoCandy(selectedCandyQuad());
    }
}

void MenuController::selectNextCandy() {
    // After the last candy, index kCandyCount - 1, the choice wraps round to 0.
    const int next = (KSRPreferences::getSelectedCandy() + 1) % kCandyCount;
    Preferences::_setIntforKey(next, PREFS_SELECTED_CANDY, true);
    showLogoCandy(QUAD_LOGO_CANDY_FIRST + next);
    // Ends the demonstrations from the next call of playHandAnimation on. One that is still
    // running finishes on the new candy, because its second press reads the choice again.
    Preferences::_setBooleanforKey(true, PREFS_CANDY_WAS_CHANGED, true);
}

void MenuController::showLogoCandy(int quad) {
    auto* candy = static_cast<Image*>(getView(MENU_VIEW_MAIN)->getChildWithName(kLogoCandyName));
    candy->setDrawQuad(quad);
    // Each candy's quad has its own offset, so a new picture needs a new position.
    placeOnLogo(candy, quad);
    candy->playTimeline(kMenuTimeline);
}
