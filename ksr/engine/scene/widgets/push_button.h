// Buttons that stay down, in groups of which one at most is pushed.
#pragma once

#include "ksr/engine/scene/widgets/button.h"

class PushButtonGroup;

class PushButton : public Button {
public:
    void setState(ButtonState newState) override;
    bool onTouchDownXY(float touchX, float touchY) override;
    bool onTouchUpXY(float touchX, float touchY) override;

    PushButtonGroup* group = nullptr;  ///< Not retained.
    bool pushOnRelease = false;
    bool canUnpush = false;

private:
    bool pushOrUnpush(float touchX, float touchY, bool forTouchDown);
};

/// Its children are all `PushButton`s.
class PushButtonGroup : public BaseElement {
public:
    static constexpr int kNoButton = -1;

    void addChildwithID(BaseElement* child, int id) override;

    /// Tells no delegate.
    virtual void pushButton(int buttonID);
    /// Releases every other button.
    virtual void notifyPressed(int buttonID);
};
