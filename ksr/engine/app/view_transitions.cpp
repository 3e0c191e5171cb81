// The root controller's transitions: it grabs the view that goes and the view that comes, and
// animates the two images.
#include <GLES/gl.h>

#include <algorithm>

#include "ksr/engine/app/application.h"
#include "ksr/engine/app/gl_canvas.h"
#include "ksr/engine/app/root_controller.h"
#include "ksr/engine/app/sprite_state.h"
#include "ksr/engine/app/view.h"
#include "ksr/engine/foundation/math/screen_metrics.h"
#include "ksr/engine/graphics/shapes.h"
#include "ksr/engine/graphics/texture_2d.h"
#include "ksr/engine/scene/widgets/grabber.h"

namespace {

// Borrowed pointers: `RootController` holds the references. Either may be null, which only
// `drawFade` checks for here.
struct Images {
    Texture2D* leaving;
    Texture2D* entering;
};

// Clears with alpha 1, whatever the alpha of `color`.
void clearTo(RGBAColor color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// Both images move in the direction (`stepX`, `stepY`), of which one is 1 or -1 and one is 0.
void drawSlide(Images images, double progress, int stepX, int stepY) {
    // The entering image trails the leaving one by exactly this length. With a length of 320 and
    // progress 0.25, the leaving image is 80 along and the entering one at -240; a step of -1
    // mirrors that to -80 and 240.
    const float length = stepX != 0 ? PORTRAIT_SCREEN_WIDTH : PORTRAIT_SCREEN_HEIGHT;
    const auto shift = static_cast<float>(progress * length);
    // Both casts cut toward zero, so a shift of 80.5 gives 80 and -239: the images overlap by a
    // pixel and leave no gap.
    const auto leaving = static_cast<int>(shift);
    const auto entering = static_cast<int>(shift - length);
    drawGrabbedImage(images.leaving, stepX * leaving, stepY * leaving);
    drawGrabbedImage(images.entering, stepX * entering, stepY * entering);
}

// The first half covers the leaving image with `through`, the second uncovers the entering one.
// The cover's alpha is 0.5 at progress 0.25, 1 at 0.5, where the images swap unseen, and 0.5 again
// at 0.75.
void drawFade(Images images, float progress, RGBAColor through) {
    const bool fadingOut = progress < 0.5f;
    Texture2D* image = fadingOut ? images.leaving : images.entering;
    // Happens, for example, when the transition kind was still `TRANSITION_NONE` at the hide, so
    // that nothing was grabbed. The plain colour then stands in for the image.
    if (image == nullptr) {
        clearTo(through);
        return;
    }
    drawGrabbedImage(image, 0, 0);
    glDisable(GL_TEXTURE_2D);
    through.a = fadingOut ? 2 * progress : 2 - 2 * progress;
    drawSolidRectWOBorder(0, 0, REAL_SCREEN_WIDTH, REAL_SCREEN_HEIGHT, through);
}

// The two alphas add up to 1: at progress 0.25 the leaving image gets 0.75, and the entering one
// is drawn over it with 0.25.
void drawCrossfade(Images images, float progress) {
    glColor4f(1, 1, 1, 1 - progress);
    drawGrabbedImage(images.leaving, 0, 0);
    glColor4f(1, 1, 1, progress);
    drawGrabbedImage(images.entering, 0, 0);
}

// A kind without a case draws nothing.
void drawTransition(int kind, Images images, double progress) {
    switch (kind) {
        case TRANSITION_SLIDE_LEFT:
            return drawSlide(images, progress, -1, 0);
        case TRANSITION_SLIDE_RIGHT:
            return drawSlide(images, progress, 1, 0);
        case TRANSITION_SLIDE_UP:
            return drawSlide(images, progress, 0, -1);
        case TRANSITION_SLIDE_DOWN:
            return drawSlide(images, progress, 0, 1);
        case TRANSITION_FADE_BLACK:
            return drawFade(images, static_cast<float>(progress), blackRGBA);
        case TRANSITION_FADE_WHITE:
            return drawFade(images, static_cast<float>(progress), whiteRGBA);
        case TRANSITION_CROSSFADE:
            return drawCrossfade(images, static_cast<float>(progress));
        default:
            return;
    }
}

}  // namespace

// Set this before the old view hides. The hide, the show and the drawing each read the member when
// they run, so a change in between mixes two kinds.
void RootController::setViewTransition(int kind) {
    viewTransition = kind;
}

// The length of a transition. `transitionProgress` reads it too, so a change during a transition
// shifts the progress, while the end time stays.
void RootController::setViewTransitionDelay(float seconds) {
    viewTransitionDelay = seconds;
}

// Must come before `onControllerViewShow`, which starts nothing without a previous view. The view
// is noted even when no transition is set.
void RootController::onControllerViewHide(View* view) {
    previousView = view;
    if (viewTransition != TRANSITION_NONE && view != nullptr) {
        assignRetained(previousGrab, grabView(view));
    }
}

// Grabs `currentView()` and not its argument, so the new view must already be the current one. At
// time 10 with a delay of 0.5, the transition ends at 10.5.
void RootController::onControllerViewShow(View* /*view*/) {
    if (viewTransition != TRANSITION_NONE && previousView != nullptr) {
        transitionEndTime = time + viewTransitionDelay;
        assignRetained(nextGrab, grabView(currentView()));
    }
}

/// Draws into the back buffer only to read it back; the next frame clears it.
Texture2D* RootController::grabView(View* view) {
    // More than the projection: in a new context, no frame has enabled the client arrays yet.
    Application::sharedCanvas()->beforeRender();
    // A null view thus gives a black image.
    clearTo(blackRGBA);
    applyLandscape();
    if (view != nullptr) {
        view->draw();
    }
    Texture2D* image = grabber->grab();
    // Keeps the landscape transform from carrying over into later drawing.
    glLoadIdentity();
    return image;
}

/// From 0 at the start to 1 at the end, where it stays.
double RootController::transitionProgress() const {
    const double length = viewTransitionDelay;
    // Also keeps the division below from dividing by zero.
    if (length <= 0) {
        return 1;
    }
    // With a length of 0.5 and an end at 10.5, time 10.1 gives (0.5 - 0.4) / 0.5 = 0.2. Time 11
    // would give 2, hence the cap.
    return std::min((length - (transitionEndTime - time)) / length, 1.0);
}

void RootController::drawViewTransition() {
    const SpriteState sprites;
    Application::sharedCanvas()->setDefaultRealProjection();
    drawTransition(viewTransition, {previousGrab, nextGrab}, transitionProgress());
    // The images were drawn in the real projection; what follows expects landscape again.
    applyLandscape();
}

// Drops both images, so the next transition needs new grabs. `previousView` is kept.
void RootController::endTransition() {
    transitionEndTime = kNoTransitionTime;
    releaseAndClear(previousGrab);
    releaseAndClear(nextGrab);
}
