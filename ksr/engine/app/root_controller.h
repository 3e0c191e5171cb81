// The top of the controller tree. It knows which controller is current, gives that one the ticks,
// frames and input, and runs the transitions between views.
#pragma once

#include "ksr/engine/app/view_controller.h"

class Grabber;
class NSString;
class Texture2D;
class Timer;

enum ViewTransition : int {
    TRANSITION_NONE = -1,
    TRANSITION_SLIDE_LEFT = 0,
    TRANSITION_SLIDE_RIGHT = 1,
    TRANSITION_SLIDE_UP = 2,
    TRANSITION_SLIDE_DOWN = 3,
    TRANSITION_FADE_BLACK = 4,
    TRANSITION_FADE_WHITE = 5,
    TRANSITION_CROSSFADE = 6,
};

class RootController : public ViewController {
public:
    static constexpr double kNoTransitionTime = -1.0;

    RootController* initWithParent(ViewController* parentController) override;
    void dealloc() override;
    void activate() override;

    // Input stops here while the application is suspended or a transition runs.
    bool touchesBeganwithEvent(NSSet* touches, UIEvent* event) override;
    bool touchesEndedwithEvent(NSSet* touches, UIEvent* event) override;
    bool touchesMovedwithEvent(NSSet* touches, UIEvent* event) override;
    bool touchesCancelledwithEvent(NSSet* touches, UIEvent* event) override;
    bool backButtonPressed() override;
    bool menuButtonPressed() override;

    /// `delta` is in seconds.
    void performTick(float delta);
    void performDraw();
    bool isTransitionRunning() const { return transitionEndTime != kNoTransitionTime; }

    /// The shell drives the frames here, so this only stops the timer.
    virtual void runLoop();
    virtual void drawViewTransition();
    /// Turns the model-view matrix by the orientation setting.
    virtual void applyLandscape();
    virtual void terminateApp(int /*code*/) {}
    /// `kind` is a `ViewTransition`, and holds for all following view changes.
    virtual void setViewTransition(int kind);
    virtual void setViewTransitionDelay(float seconds);

    virtual void onControllerActivated(ViewController* controller);
    virtual void onControllerDeactivated(ViewController* controller);
    virtual void onControllerPaused(ViewController* controller);
    virtual void onControllerUnpaused(ViewController* controller);
    virtual void onControllerViewShow(View* view);
    virtual void onControllerViewHide(View* view);
    virtual void onControllerDeactivationRequest(ViewController* controller);
    virtual void setCurrentController(ViewController* controller);
    virtual ViewController* getCurrentController();

    virtual bool isSuspended();
    virtual void suspend();
    virtual void resume();

    virtual void showAlertWithTitleAndMessageOfType(NSString*, NSString*, int) {}
    virtual void showBlockingAlertWithTitleAndMessageOfType(NSString*, NSString*, int) {}

    ViewController* currentController = nullptr;  ///< Not retained.
    Timer* timer = nullptr;
    int viewTransition = TRANSITION_NONE;
    double transitionEndTime = kNoTransitionTime;
    View* previousView = nullptr;  ///< Not retained and may be gone: only ever tested for null.
    float viewTransitionDelay = 0.3f;
    Texture2D* previousGrab = nullptr;
    Texture2D* nextGrab = nullptr;
    Grabber* grabber = nullptr;
    bool suspended = false;
    bool deactivationRequested = false;
    double time = 0;  ///< The sum of all ticks, in seconds.

private:
    using TouchHandler = bool (TouchDelegate::*)(NSSet*, UIEvent*);
    using KeyHandler = bool (TouchDelegate::*)();

    bool routeTouches(TouchHandler handler, NSSet* touches, UIEvent* event);
    bool routeKey(KeyHandler handler);
    template <class Handler, class... Arguments>
    bool askCurrentController(Handler handler, Arguments... arguments);

    View* currentView();
    Texture2D* grabView(View* view);
    double transitionProgress() const;
    void endTransition();
};
