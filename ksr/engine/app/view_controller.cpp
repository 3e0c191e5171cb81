/*
 * Moves controllers between inactive, active and paused, and reports each change to the shared
 * root, which directs ticks, frames and input accordingly. Activating a child pauses its parent
 * and hides the parent's view; when the child ends, `deactivateImmediately` tells the parent,
 * which unpauses and shows that view again. Views and children are kept in arrays under their ids.
 * The shared root must exist before any of these changes, since `root` dereferences it unchecked.
 */
#include "ksr/engine/app/view_controller.h"

#include "ksr/engine/app/application.h"
#include "ksr/engine/app/application_settings.h"
#include "ksr/engine/app/gl_canvas.h"
#include "ksr/engine/app/root_controller.h"
#include "ksr/engine/app/view.h"
#include "ksr/engine/foundation/containers/dynamic_array.h"
#include "ksr/engine/foundation/containers/ns_set.h"
#include "ksr/engine/foundation/math/screen_metrics.h"

namespace {

RootController& root() {
    return *Application::sharedRootController();
}

UITouch* firstTouch(NSSet* touches) {
    if (touches != nullptr) {
        // Takes whichever touch the set yields first, so a batch with several fingers delivers
        // only one to the view.
        for (UITouch* touch : touches->each<UITouch>()) {
            return touch;
        }
    }
    return nullptr;
}

bool offerFirstTouch(ViewController& controller, NSSet* touches,
                     bool (BaseElement::*handler)(float, float)) {
    View* view = controller.activeView();
    UITouch* touch = firstTouch(touches);
    if (view == nullptr || touch == nullptr) {
        return false;
    }
    const Vector position =
        controller.convertTouchForLandscape(touch->locationInView(Application::sharedCanvas()));
    const KeepAlive touched(view);  // A button may delete the view that it is part of.
    return (view->*handler)(position.x, position.y);
}

}  // namespace

NSObject* ViewController::init() {
    // Yields null: a controller has to be set up with `initWithParent`, which creates its arrays.
    return nullptr;
}

ViewController* ViewController::initWithParent(ViewController* parentController) {
    NSObject::init();
    views = (new DynamicArray)->init();
    childs = (new DynamicArray)->init();
    // Stored without a retain, so a child does not keep its parent alive.
    parent = parentController;
    return this;
}

void ViewController::dealloc() {
    RootController* shared = Application::sharedRootController();
    // The root holds this pointer without a retain, so it must be cleared here. The shared root
    // itself may already be null at this point.
    if (shared != nullptr && shared->currentController == this) {
        shared->currentController = nullptr;
    }
    releaseAndClear(views);
    releaseAndClear(childs);
    NSObject::dealloc();
}

void ViewController::activate() {
    state = CONTROLLER_ACTIVE;
    root().onControllerActivated(this);
}

void ViewController::deactivate() {
    // Only a request: the root acts on it in `performTick`, after the update.
    root().onControllerDeactivationRequest(this);
}

void ViewController::deactivateImmediately() {
    state = CONTROLLER_INACTIVE;
    if (activeViewId != NO_VIEW) {
        hideActiveView();
    }
    // The root clears its current controller here, so the parent must be told afterwards. Its
    // `unpause` makes the parent current, and the reverse order would wipe that out.
    root().onControllerDeactivated(this);
    if (parent != nullptr) {
        parent->onChildDeactivated(parent->activeChildId);
    }
}

void ViewController::pause() {
    state = CONTROLLER_PAUSED;
    root().onControllerPaused(this);
    if (activeViewId != NO_VIEW) {
        // Saved first, because `hideActiveView` resets `activeViewId`.
        pausedViewId = activeViewId;
        hideActiveView();
    }
}

void ViewController::unpause() {
    state = CONTROLLER_ACTIVE;
    activeChildId = NO_CHILD;
    // This controller is current again before its view is shown, so the root finds the right one
    // when the view is reported.
    root().onControllerUnpaused(this);
    if (pausedViewId != NO_VIEW) {
        showView(pausedViewId);
    }
}

void ViewController::update(float delta) {
    if (View* view = activeView()) {
        // The view may be deleted by its own update.
        const KeepAlive updated(view);
        view->update(delta);
    }
}

void ViewController::addViewwithID(View* view, int id) {
    views->setObjectAt(view, id);
}

void ViewController::deleteView(int id) {
    // Empties the slot and leaves the other views under their ids.
    views->setObjectAt(nullptr, id);
}

View* ViewController::getView(int id) {
    return views->at<View>(id);
}

View* ViewController::activeView() {
    return getView(activeViewId);
}

void ViewController::showView(int id) {
    // Showing the id that is already active hides that view and then shows it again.
    if (activeViewId != NO_VIEW) {
        hideActiveView();
    }
    // Set before the report, so `activeView` already returns the new view when the root is told.
    activeViewId = id;
    View* view = getView(id);
    const KeepAlive shown(view);
    root().onControllerViewShow(view);
    if (view != nullptr) {
        view->show();
    }
}

void ViewController::hideActiveView() {
    View* view = activeView();
    const KeepAlive hidden(view);
    root().onControllerViewHide(view);
    if (view != nullptr) {
        view->hide();
    }
    // Cleared last: the view still counts as active while the root is told and `hide` runs.
    activeViewId = NO_VIEW;
}

void ViewController::addChildwithID(ViewController* controller, int id) {
    childs->setObjectAt(controller, id);
}

void ViewController::deleteChild(int id) {
    childs->setObjectAt(nullptr, id);
}

ViewController* ViewController::getChild(int id) {
    return childs->at<ViewController>(id);
}

ViewController* ViewController::activeChild() {
    return getChild(activeChildId);
}

void ViewController::activateChild(int id) {
    if (activeChildId != NO_CHILD) {
        deactivateActiveChild();
    }
    // Must come before the child's activation, because pausing sets the root's current controller
    // to null and the child then takes that place. A controller must be stored under `id`, as the
    // result of `getChild` is used unchecked.
    pause();
    activeChildId = id;
    getChild(id)->activate();
}

void ViewController::deactivateActiveChild() {
    if (ViewController* child = activeChild()) {
        child->deactivate();
    }
    activeChildId = NO_CHILD;
}

void ViewController::onChildDeactivated(int /*id*/) {
    // Also resets `activeChildId`, so the parent no longer counts the ended child as active.
    unpause();
}

bool ViewController::checkNoChildsActive() {
    for (const ViewController* child : childs->each<ViewController>()) {
        // A paused child counts as active too. Without children the answer is true.
        if (child->state != CONTROLLER_INACTIVE) {
            return false;
        }
    }
    return true;
}

bool ViewController::touchesBeganwithEvent(NSSet* touches, UIEvent* /*event*/) {
    return offerFirstTouch(*this, touches, &BaseElement::onTouchDownXY);
}

bool ViewController::touchesEndedwithEvent(NSSet* touches, UIEvent* /*event*/) {
    return offerFirstTouch(*this, touches, &BaseElement::onTouchUpXY);
}

bool ViewController::touchesMovedwithEvent(NSSet* touches, UIEvent* /*event*/) {
    return offerFirstTouch(*this, touches, &BaseElement::onTouchMoveXY);
}

bool ViewController::backButtonPressed() {
    // Keys count as taken by default; a derived class must override this to decline them.
    return true;
}

bool ViewController::menuButtonPressed() {
    return true;
}

Vector ViewController::convertTouchForLandscape(Vector touch) {
    // Maps a touch on the upright screen to the turned one, undoing `applyLandscape`. With a
    // logical screen of 480 by 320, a touch at (100, 300) becomes (180, 100) in landscape left and
    // (300, 220) in landscape right, which is the default case.
    switch (currentOrientation()) {
        case ORIENTATION_PORTRAIT:
            return touch;
        case ORIENTATION_PORTRAIT_UPSIDE_DOWN:
            return {SCREEN_WIDTH - touch.x, SCREEN_HEIGHT - touch.y};
        case ORIENTATION_LANDSCAPE_LEFT:
            return {SCREEN_WIDTH - touch.y, touch.x};
        default:
            return {touch.y, SCREEN_HEIGHT - touch.x};
    }
}
