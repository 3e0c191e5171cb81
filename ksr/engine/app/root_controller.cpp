// The root controller's frame loop and its routing of input.
#include "ksr/engine/app/root_controller.h"

#include <GLES/gl.h>

#include <utility>

#include "ksr/engine/app/application.h"
#include "ksr/engine/app/application_settings.h"
#include "ksr/engine/app/gl_canvas.h"
#include "ksr/engine/app/view.h"
#include "ksr/engine/foundation/math/screen_metrics.h"
#include "ksr/engine/foundation/timing/ns_timer.h"
#include "ksr/engine/scene/widgets/grabber.h"

RootController* RootController::initWithParent(ViewController* parentController) {
    ViewController::initWithParent(parentController);
    grabber = (new Grabber)->init();
    // The timer is only created here; `activate` starts it.
    timer = (new Timer)->init();
    return this;
}

void RootController::dealloc() {
    // Stopped before the release, so that it is no longer running when this reference goes.
    timer->stopTimer();
    releaseAndClear(timer);
    releaseAndClear(grabber);
    endTransition();
    ViewController::dealloc();
}

void RootController::activate() {
    // The base reports this controller to the shared root, so the root becomes its own current
    // controller until a child is activated. `askCurrentController` relies on its test for that
    // case.
    ViewController::activate();
    timer->startTimer();
}

void RootController::runLoop() {
    timer->stopTimer();
}

/// The controller may be deleted by what it is asked to do, so it is held for the call.
template <class Handler, class... Arguments>
bool RootController::askCurrentController(Handler handler, Arguments... arguments) {
    // The root takes no input itself: asking it would only come back here.
    if (currentController == nullptr || currentController == this) {
        return false;
    }
    const KeepAlive asked(currentController);
    // The call through the member pointer is virtual, so the override of the current controller
    // runs.
    return (currentController->*handler)(arguments...);
}

void RootController::performTick(float delta) {
    // Time advances during a transition as well, since `performDraw` compares it with the end
    // time. Only the controller's update waits.
    time += delta;
    if (!isTransitionRunning() && currentController != nullptr) {
        const KeepAlive updated(currentController);
        currentController->update(delta);
    }
    // Handled after the update, so a controller that asks for its end while updating is not torn
    // down in the middle of it. The flag is cleared before the call, so a request made during the
    // deactivation stays for the next tick.
    if (std::exchange(deactivationRequested, false) && currentController != nullptr) {
        const KeepAlive ending(currentController);
        currentController->deactivateImmediately();
    }
}

void RootController::performDraw() {
    if (currentController == nullptr || currentController->activeViewId == NO_VIEW) {
        return;
    }
    GLCanvas* canvas = Application::sharedCanvas();
    canvas->beforeRender();
    // Confines the rotation of `applyLandscape` to this frame's view or transition.
    glPushMatrix();
    applyLandscape();
    if (isTransitionRunning()) {
        drawViewTransition();
        // Tested after drawing, so the frame that passes the end is still drawn as a transition.
        // With an end at 2.30 and a time of 2.31, this frame ends it and the next one draws the
        // view directly.
        if (time > transitionEndTime) {
            endTransition();
        }
    } else if (View* view = currentView()) {
        // Keeps the view alive should its own drawing cause it to be released.
        const KeepAlive drawn(view);
        view->draw();
    }
    glPopMatrix();
    canvas->afterRender();
}

View* RootController::currentView() {
    return currentController != nullptr ? currentController->activeView() : nullptr;
}

void RootController::applyLandscape() {
    const int orientation = currentOrientation();
    if (orientation == ORIENTATION_PORTRAIT) {
        return;
    }
    // The rotation is about the centre of the portrait screen, and the last translation uses half
    // the size of the turned screen, hence the swapped halves for landscape. On 320 by 480,
    // landscape left takes the origin to (-240, -160), turns it to (-160, 240) and ends at (0,
    // 480). `convertTouchForLandscape` does the reverse for touches.
    const float halfWidth = PORTRAIT_SCREEN_WIDTH * 0.5f;
    const float halfHeight = PORTRAIT_SCREEN_HEIGHT * 0.5f;
    glTranslatef(halfWidth, halfHeight, 0);
    if (orientation == ORIENTATION_PORTRAIT_UPSIDE_DOWN) {
        glRotatef(180, 0, 0, 1);
        glTranslatef(-halfWidth, -halfHeight, 0);
    } else {
        glRotatef(orientation == ORIENTATION_LANDSCAPE_LEFT ? -90 : 90, 0, 0, 1);
        glTranslatef(-halfHeight, -halfWidth, 0);
    }
}

void RootController::onControllerActivated(ViewController* controller) {
    setCurrentController(controller);
}

void RootController::onControllerDeactivated(ViewController* /*controller*/) {
    setCurrentController(nullptr);
}

void RootController::onControllerPaused(ViewController* /*controller*/) {
    // With no current controller, ticks, frames and input reach nobody until another one is
    // activated or unpaused.
    setCurrentController(nullptr);
}

void RootController::onControllerUnpaused(ViewController* controller) {
    setCurrentController(controller);
}

void RootController::onControllerDeactivationRequest(ViewController* /*controller*/) {
    // Only noted here. `performTick` carries it out, so a controller may ask from within its own
    // touch handler.
    deactivationRequested = true;
}

void RootController::setCurrentController(ViewController* controller) {
    // The pointer is not retained; `ViewController::dealloc` clears it when the current controller
    // dies.
    currentController = controller;
}

ViewController* RootController::getCurrentController() {
    return currentController;
}

bool RootController::isSuspended() {
    return suspended;
}

void RootController::suspend() {
    suspended = true;
}

void RootController::resume() {
    suspended = false;
}

bool RootController::routeTouches(TouchHandler handler, NSSet* touches, UIEvent* event) {
    if (suspended) {
        return false;
    }
    // During a transition the touch is reported as taken, though no controller sees it.
    return isTransitionRunning() || askCurrentController(handler, touches, event);
}

bool RootController::routeKey(KeyHandler handler) {
    // Unlike touches, keys are reported as taken while suspended.
    return suspended || isTransitionRunning() || askCurrentController(handler);
}

bool RootController::touchesBeganwithEvent(NSSet* touches, UIEvent* event) {
    return routeTouches(&TouchDelegate::touchesBeganwithEvent, touches, event);
}

bool RootController::touchesEndedwithEvent(NSSet* touches, UIEvent* event) {
    return routeTouches(&TouchDelegate::touchesEndedwithEvent, touches, event);
}

bool RootController::touchesMovedwithEvent(NSSet* touches, UIEvent* event) {
    return routeTouches(&TouchDelegate::touchesMovedwithEvent, touches, event);
}

bool RootController::touchesCancelledwithEvent(NSSet* touches, UIEvent* event) {
    // A cancel skips the checks for suspension and transitions, so the controller still learns
    // that a touch it saw begin is over.
    return askCurrentController(&TouchDelegate::touchesCancelledwithEvent, touches, event);
}

bool RootController::backButtonPressed() {
    return routeKey(&TouchDelegate::backButtonPressed);
}

bool RootController::menuButtonPressed() {
    return routeKey(&TouchDelegate::menuButtonPressed);
}
