#pragma once

#include <GLES/gl.h>

/// For one scope: opaque white, texturing and alpha blending. Afterwards both are off.
class SpriteState {
public:
    SpriteState() {
        glColor4f(1, 1, 1, 1);
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    SpriteState(const SpriteState&) = delete;
    SpriteState& operator=(const SpriteState&) = delete;
    ~SpriteState() {
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_BLEND);
    }
};
