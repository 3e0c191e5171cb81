#pragma once

#include "ksr/engine/scene/timeline/timeline.h"

/// A modal layer. It dims the screen and takes every touch until it has shrunk away, and then
/// removes itself from its parent.
class Popup : public BaseElement, public TimelineDelegate {
public:
    Popup* init() override;
    void draw() override;
    bool onTouchDownXY(float touchX, float touchY) override;
    bool onTouchUpXY(float touchX, float touchY) override;
    bool onTouchMoveXY(float touchX, float touchY) override;

    virtual void showPopup();
    virtual void hidePopup();
    void timelineFinished(Timeline* timeline) override;
};
