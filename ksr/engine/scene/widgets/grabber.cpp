/*
 * Copies the screen's pixels into a texture, and draws such a texture as a rectangle at its own
 * pixel size.
 */
#include "ksr/engine/scene/widgets/grabber.h"

#include <GLES/gl.h>

#include "ksr/engine/foundation/math/screen_metrics.h"
#include "ksr/engine/graphics/texture_2d.h"

Texture2D* Grabber::grab() {
    return autoreleased(new Texture2D)
        ->initFromPixels(0, 0, static_cast<int>(REAL_SCREEN_WIDTH),
                         static_cast<int>(REAL_SCREEN_HEIGHT));
}

void drawGrabbedImage(Texture2D* image, int x, int y) {
    if (image == nullptr) {
        return;
    }
    const float s = image->contentS;
    const float t = image->contentT;
    const auto left = static_cast<float>(x);
    const auto top = static_cast<float>(y);
    // The image may fill just part of its texture: a texture width of 1024 with s at 0.75 draws
    // 768 pixels.
    const float right = left + image->textureWidthF * s;
    const float bottom = top + image->textureHeightF * t;
    // The frame buffer's rows come bottom first.
    const GLfloat vertices[] = {left, bottom, 0, right, bottom, 0, left, top, 0, right, top, 0};
    const GLfloat coordinates[] = {0, 0, s, 0, 0, t, s, t};

    glEnable(GL_TEXTURE_2D);
    image->bind();
    // The client arrays are not enabled here, so those for vertices and texture coordinates must
    // be on already.
    glVertexPointer(3, GL_FLOAT, 0, vertices);
    glTexCoordPointer(2, GL_FLOAT, 0, coordinates);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}
