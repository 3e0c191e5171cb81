// Shows the software frame on the surface, as one textured quad under a perspective projection.
#pragma once

/// Sets up a new GL context and creates the texture in it.
void glInit();
/// Sets viewport, camera and quad. A surface without area is ignored.
void glResize(int width, int height);
void glDrawFrame();
/// Frees the presenter's memory. The texture goes with its context.
void glDeinit();
