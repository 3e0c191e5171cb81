/*
 * Checks that replacing a surface's OpenGL context discards its textures, yet leaves a surface
 * that can still be drawn on and captured.
 */
#include "desktop/native/surface.h"

#include <GLES/gl.h>
#include <gtest/gtest.h>

namespace {

TEST(Surface, ReplacingTheContextLosesItsTextures) {
    desktop::Surface surface(32, 16);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    ASSERT_TRUE(glIsTexture(texture));

    surface.replaceContext();
    EXPECT_FALSE(glIsTexture(texture));
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The last pixel of the 32 by 16 surface.
    EXPECT_EQ(surface.capture().at(31, 15), 0xFF0000u);
}

}  // namespace
