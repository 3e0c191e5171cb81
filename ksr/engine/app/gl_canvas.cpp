/*
 * Prepares the GL state for drawing in logical units or surface pixels, shows the frame rate and
 * forwards input. `createFramebuffer` and `beforeRender` both set the logical projection and the
 * client arrays, the latter before each frame that the root controller draws. Touches and keys go
 * straight to `touchDelegate`, and count as not taken while there is none.
 */
#include "ksr/engine/app/gl_canvas.h"

#include <GLES/gl.h>

#include "ksr/engine/app/sprite_state.h"
#include "ksr/engine/app/touch.h"
#include "ksr/engine/foundation/math/screen_metrics.h"
#include "ksr/engine/foundation/strings/ns_string.h"
#include "ksr/engine/scene/text/font.h"
#include "ksr/engine/scene/text/text.h"

namespace {

constexpr float kMeterMargin = 5;

/// Maps that rectangle onto the whole surface, with y growing downward.
void project(float left, float top, float right, float bottom) {
    // The viewport always covers the real surface; only the units mapped onto it differ between
    // the projections.
    glViewport(0, 0, static_cast<GLsizei>(REAL_SCREEN_WIDTH),
               static_cast<GLsizei>(REAL_SCREEN_HEIGHT));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // `glOrthof` takes bottom before top. Passing the larger y as bottom puts y = 0 at the upper
    // edge.
    glOrthof(left, right, bottom, top, -1, 1);
    // Model-view stays the selected matrix, reset to identity, so later translations and rotations
    // do not alter the projection.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void enableClientArrays() {
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
}

}  // namespace

GLCanvas* GLCanvas::initWithFrame(CGRect frame) {
    UIView::initWithFrame(frame);
    return this;
}

void GLCanvas::dealloc() {
    releaseAndClear(fpsFont);
    releaseAndClear(fpsText);
    hide();
    NSObject::dealloc();
}

void GLCanvas::show() {
    destroyFramebuffer();
    createFramebuffer();
}

void GLCanvas::hide() {
    destroyFramebuffer();
}

bool GLCanvas::createFramebuffer() {
    // The logical size is read here, so a later change of it reaches these fields only with the
    // next `show`.
    width = static_cast<int>(SCREEN_WIDTH);
    height = static_cast<int>(SCREEN_HEIGHT);
    setDefaultProjection();
    enableClientArrays();
    return true;
}

void GLCanvas::beforeRender() {
    // Set again for each frame, so a pixel projection left by earlier drawing does not carry over.
    setDefaultProjection();
    enableClientArrays();
}

void GLCanvas::setDefaultProjection() {
    // With a width of 320 and an x offset of 20, x runs from -20 to 340, which leaves 20 units on
    // either side of the logical screen.
    project(-SCREEN_OFFSET_X, -SCREEN_OFFSET_Y, SCREEN_OFFSET_X + SCREEN_WIDTH,
            SCREEN_OFFSET_Y + SCREEN_HEIGHT);
}

void GLCanvas::setDefaultRealProjection() {
    project(0, 0, REAL_SCREEN_WIDTH, REAL_SCREEN_HEIGHT);
}

void GLCanvas::initFPSMeterWithFont(Font* font) {
    assignRetained(fpsFont, font);
    // The old text was built with the previous font, so it goes too. A null font thus switches the
    // meter off.
    releaseAndClear(fpsText);
    if (font != nullptr) {
        fpsText = (new Text)->initWithFont(font);
    }
}

void GLCanvas::drawFPS(int framesPerSecond) {
    if (fpsText == nullptr || fpsFont == nullptr) {
        return;
    }
    fpsText->setString(NSString::stringWithFormat(U"%d", framesPerSecond));
    fpsText->x = kMeterMargin;
    fpsText->y = kMeterMargin;
    // Must outlive the `draw` call: its destructor turns texturing and blending off again.
    const SpriteState sprites;
    fpsText->draw();
}

bool GLCanvas::touchesBeganwithEvent(NSSet* touches, UIEvent* event) {
    return touchDelegate != nullptr && touchDelegate->touchesBeganwithEvent(touches, event);
}

bool GLCanvas::touchesEndedwithEvent(NSSet* touches, UIEvent* event) {
    return touchDelegate != nullptr && touchDelegate->touchesEndedwithEvent(touches, event);
}

bool GLCanvas::touchesMovedwithEvent(NSSet* touches, UIEvent* event) {
    return touchDelegate != nullptr && touchDelegate->touchesMovedwithEvent(touches, event);
}

bool GLCanvas::touchesCancelledwithEvent(NSSet* touches, UIEvent* event) {
    return touchDelegate != nullptr && touchDelegate->touchesCancelledwithEvent(touches, event);
}

bool GLCanvas::backButtonPressed() {
    return touchDelegate != nullptr && touchDelegate->backButtonPressed();
}

bool GLCanvas::menuButtonPressed() {
    return touchDelegate != nullptr && touchDelegate->menuButtonPressed();
}
