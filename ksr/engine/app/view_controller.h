// A node in the tree of screens. It shows at most one of its views, and runs at most one of its
// children, pausing itself for that time.
#pragma once

#include "ksr/engine/app/touch.h"
#include "ksr/engine/foundation/math/vector.h"
#include "ksr/engine/foundation/objects/ns_object.h"

class DynamicArray;
class View;

enum ControllerState : int {
    CONTROLLER_INACTIVE = 0,
    CONTROLLER_ACTIVE = 1,
    CONTROLLER_PAUSED = 2,
};

inline constexpr int NO_VIEW = -1;
inline constexpr int NO_CHILD = -1;

class ViewController : public NSObject, public TouchDelegate {
public:
    /// Fails: a controller is made with `initWithParent`.
    NSObject* init() override;
    void dealloc() override;

    // Only the first touch of a set reaches the view.
    bool touchesBeganwithEvent(NSSet* touches, UIEvent* event) override;
    bool touchesEndedwithEvent(NSSet* touches, UIEvent* event) override;
    bool touchesMovedwithEvent(NSSet* touches, UIEvent* event) override;
    bool backButtonPressed() override;
    bool menuButtonPressed() override;

    virtual ViewController* initWithParent(ViewController* parentController);
    virtual void activate();
    /// Only a request: whichever controller is current at the end of the tick ends then.
    virtual void deactivate();
    virtual void deactivateImmediately();
    virtual void pause();
    virtual void unpause();
    /// `delta` is in seconds.
    virtual void update(float delta);

    virtual void addViewwithID(View* view, int id);
    virtual void deleteView(int id);
    virtual void showView(int id);
    virtual View* activeView();
    virtual View* getView(int id);

    virtual void addChildwithID(ViewController* controller, int id);
    virtual void deleteChild(int id);
    virtual void activateChild(int id);
    virtual ViewController* activeChild();
    virtual ViewController* getChild(int id);
    /// Resumes this controller, unless an override decides otherwise.
    virtual void onChildDeactivated(int id);

    virtual Vector convertTouchForLandscape(Vector touch);
    virtual bool checkNoChildsActive();
    virtual void hideActiveView();
    virtual void deactivateActiveChild();

    ControllerState state = CONTROLLER_INACTIVE;
    int activeViewId = NO_VIEW;
    DynamicArray* views = nullptr;
    int activeChildId = NO_CHILD;
    DynamicArray* childs = nullptr;
    ViewController* parent = nullptr;  ///< Not retained.
    int pausedViewId = NO_VIEW;        ///< Shown again by `unpause`.
};
