// The node of the scene graph: a box with anchors, a transform, children and timelines.
#pragma once

#include <cstdint>

#include "ksr/engine/foundation/math/rgba_color.h"
#include "ksr/engine/foundation/math/vector.h"
#include "ksr/engine/foundation/objects/ns_object.h"
#include "ksr/engine/scene/alignment.h"

class DynamicArray;
class NSString;
class Timeline;

/// The blend function that an element sets before it draws. None is ever restored.
enum BlendingMode : int {
    BLENDING_UNCHANGED = -1,
    BLENDING_ALPHA = 0,
    BLENDING_PREMULTIPLIED = 1,
    BLENDING_ADDITIVE = 2,
};

struct ActionData {
    NSString* actionName = nullptr;
    int param = 0;
    int subParam = 0;
};

extern NSString* const ACTION_SET_VISIBLE;
extern NSString* const ACTION_SET_TOUCHABLE;
extern NSString* const ACTION_SET_UPDATEABLE;
extern NSString* const ACTION_PLAY_TIMELINE;
extern NSString* const ACTION_PAUSE_TIMELINE;
extern NSString* const ACTION_STOP_TIMELINE;
extern NSString* const ACTION_JUMP_TO_TIMELINE_FRAME;

class BaseElement : public NSObject {
public:
    BaseElement* init() override;
    void dealloc() override;

    /// An element with content of its own draws it between `preDraw` and `postDraw`.
    virtual void preDraw();
    virtual void draw();
    virtual void postDraw();
    /// `delta` is in seconds.
    virtual void update(float delta);
    /// Searches the whole subtree, depth first.
    virtual BaseElement* getChildWithName(NSString* childName);
    virtual void show();
    virtual void hide();
    /// Answers whether the action's name was known.
    virtual bool handleAction(ActionData action);

    virtual void addChildwithID(BaseElement* child, int id);
    /// Returns the id, the first free one.
    virtual int addChild(BaseElement* child);
    virtual void removeChildWithID(int id);
    virtual void removeChild(BaseElement* child);
    virtual void removeAllChilds();
    virtual BaseElement* getChild(int id);
    /// Counts empty slots too.
    virtual int childsCount();
    virtual DynamicArray* getChilds();

    virtual int addTimeline(Timeline* timeline);
    virtual void addTimelinewithID(Timeline* timeline, int id);
    virtual void playTimeline(int id);
    virtual void removeTimeline(int id);
    virtual void pauseCurrentTimeline();
    virtual void stopCurrentTimeline();
    virtual Timeline* getCurrentTimeline();
    virtual Timeline* getTimeline(int id);
    virtual int getCurrentTimelineIndex();

    /// Touches are in logical screen coordinates and go to the topmost child first.
    virtual bool onTouchDownXY(float touchX, float touchY);
    virtual bool onTouchUpXY(float touchX, float touchY);
    virtual bool onTouchMoveXY(float touchX, float touchY);

    virtual void setEnabled(bool enabled);
    virtual bool isEnabled();
    virtual void setName(NSString* newName);
    virtual void setSizeToChildsBounds();

    Vector position() const { return {x, y}; }
    void setPosition(Vector point) {
        x = point.x;
        y = point.y;
    }

    static int parseAlignmentString(NSString* text);

    // The parent tests these three; an element does not test its own.
    bool visible = true;
    bool touchable = true;
    bool updateable = true;
    NSString* name = nullptr;

    float x = 0;
    float y = 0;
    float drawX = 0;  ///< Top-left corner on the screen, as of the last `calculateTopLeft`.
    float drawY = 0;
    int width = 0;
    int height = 0;

    float rotation = 0;         ///< Degrees.
    float rotationCenterX = 0;  ///< From the centre of the box; scaling uses it too.
    float rotationCenterY = 0;
    float scaleX = 1;
    float scaleY = 1;
    RGBAColor color = solidOpaqueRGBA;
    float translateX = 0;
    float translateY = 0;

    int8_t anchor = LEFT | TOP;
    int8_t parentAnchor = NO_ANCHOR;
    bool passTransformationsToChilds = true;
    bool passColorToChilds = true;
    bool passTouchEventsToAllChilds = false;
    int blendingMode = BLENDING_UNCHANGED;

    BaseElement* parent = nullptr;  ///< Not retained.
    DynamicArray* childs = nullptr;
    DynamicArray* timelines = nullptr;
    int currentTimelineIndex = -1;
    Timeline* currentTimeline = nullptr;  ///< Owned by `timelines`.

protected:
    /// Clears the child's `parent`, unless another element has adopted it since.
    void disown(BaseElement* child);

private:
    using TouchHandler = bool (BaseElement::*)(float, float);

    template <class Visit>
    void forEachChild(bool BaseElement::*flag, Visit visit);
    bool offerTouch(TouchHandler handler, float touchX, float touchY);
    void releaseChilds();
    void disown(Timeline* timeline);
};

/// Works out `drawX` and `drawY` from the element's position, its anchors and its parent's box.
void calculateTopLeft(BaseElement* element);

// The two halves of undoing `preDraw`, for an element with a `postDraw` of its own.
void restoreTransformations(const BaseElement* element);
/// Goes back to opaque white, not to the colour that was in force before.
void restoreColor(const BaseElement* element);

/// Sets the blend function of a `BlendingMode`. Any other value changes nothing.
void setGLBlending(int mode);
