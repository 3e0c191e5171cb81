/*
 * Shows a logo and a progress bar while the first packs load, then fades to the next screen.
 * `activate` adds the view and calls `moviePlaybackFinished` itself, which queues the packs and
 * shows the view. When they are in, `allResourcesLoaded` counts the start of the game and
 * `onVideoBannerFinished` ends the screen.
 */
#include "ksr/game/shell/screens/startup_controller.h"

#include <GLES/gl.h>

#include "ksr/engine/app/application.h"
#include "ksr/engine/app/root_controller.h"
#include "ksr/engine/graphics/texture_2d.h"
#include "ksr/engine/scene/image/image.h"
#include "ksr/game/quads/loading_quads.h"
#include "ksr/game/shell/app/ksr_preferences.h"
#include "ksr/game/shell/catalogue/packs.h"
#include "ksr/game/shell/screens/pack_loading.h"

namespace {

constexpr int kStartupView = 1;

constexpr float kLogoTrim = 1;  ///< Its outermost texels would blend with the texture's padding.
constexpr float kTallLogoY = -25;
constexpr Vector kBarPosition{45, 448};

void drawLogo() {
    Texture2D* logo = textureWithResID(IMAGE_MAKER_LOGO);
    if (logo == nullptr) {
        return;
    }
    // Leaves out one texel on each side: a logo 256 wide is read from 1 for 254. Drawing it at x 1
    // puts the remaining texels where they would be without the trim.
    const Rectangle part{kLogoTrim, kLogoTrim, static_cast<float>(logo->width) - 2 * kLogoTrim,
                         static_cast<float>(logo->height) - 2 * kLogoTrim};
    drawImagePart(logo, part, kLogoTrim, logo->wvga ? kTallLogoY : kLogoTrim);
}

// The bar grows by showing more of its texture, not by stretching it: at 50 percent the left half
// is drawn.
void drawBar() {
    const float length = percentLoaded() * (kLoaderBarWidth / kFullyLoaded);
    drawImagePart(textureWithResID(IMAGE_LOADER_BAR), {0, 0, length, kLoaderBarHeight},
                  kBarPosition.x, kBarPosition.y);
}

}  // namespace

void StartupView::draw() {
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    setGLBlending(BLENDING_PREMULTIPLIED);
    preDraw();
    glClearColor(1, 1, 1, 1);
    // Has to come before the logo and the bar, which it would otherwise wipe out.
    glClear(GL_COLOR_BUFFER_BIT);
    drawLogo();
    drawBar();
    postDraw();
    glDisable(GL_TEXTURE_2D);
}

void StartupController::dealloc() {
    stopReportingTo(this);
    ViewController::dealloc();
}

void StartupController::activate() {
    ViewController::activate();
    addViewwithID(autoreleased(new StartupView)->initFullscreen(), kStartupView);
    moviePlaybackFinished(nullptr);
}

void StartupController::moviePlaybackFinished(NSString* /*url*/) {
    startLoadingPacks({PACK_COMMON, PACK_COMMON_IMAGES, PACK_MENU, PACK_MUSIC}, this);
    showView(kStartupView);
}

void StartupController::allResourcesLoaded() {
    KSRPreferences::increaseCounter(PREFS_GAME_STARTS);
    onVideoBannerFinished();
}

// Can be called before loading is over and then does nothing; the call from `allResourcesLoaded`
// ends the screen later. The transition is set before `deactivate` so that it is in place when the
// next screen appears.
void StartupController::onVideoBannerFinished() {
    if (percentLoaded() < kFullyLoaded) {
        return;
    }
    Application::sharedRootController()->setViewTransition(TRANSITION_FADE_BLACK);
    deactivate();
}
