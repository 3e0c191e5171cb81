// The drawing surface. The shell owns its context, so the canvas only sets the projections and
// passes input on.
#pragma once

#include "ksr/engine/app/platform_objects.h"

class Font;
class NSSet;
class Text;
class TouchDelegate;
class UIEvent;

class GLCanvas : public UIView {
public:
    GLCanvas* initWithFrame(CGRect frame) override;
    void dealloc() override;

    virtual void initFPSMeterWithFont(Font* font);
    virtual void show();
    virtual void hide();
    /// Draws nothing until the meter has a font.
    virtual void drawFPS(int framesPerSecond);
    virtual void beforeRender();
    virtual void afterRender() {}
    /// Logical units, with the screen centred on the surface.
    virtual void setDefaultProjection();
    /// Surface pixels.
    virtual void setDefaultRealProjection();
    virtual bool createFramebuffer();
    virtual void destroyFramebuffer() {}

    virtual bool touchesBeganwithEvent(NSSet* touches, UIEvent* event);
    virtual bool touchesEndedwithEvent(NSSet* touches, UIEvent* event);
    virtual bool touchesMovedwithEvent(NSSet* touches, UIEvent* event);
    virtual bool touchesCancelledwithEvent(NSSet* touches, UIEvent* event);
    virtual bool backButtonPressed();
    virtual bool menuButtonPressed();

    int width = 0;
    int height = 0;
    Font* fpsFont = nullptr;
    Text* fpsText = nullptr;
    TouchDelegate* touchDelegate = nullptr;  ///< Not retained.
};
