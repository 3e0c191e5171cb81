// An OpenGL ES 1 that draws nothing, linked in the driver's place for long and sanitized runs.
//
// It does read the ends of each array and picture that it is given, so the sanitizers still see a
// draw call that overruns its data.
#pragma once

namespace support {

struct NullGlCounts {
    int drawCalls = 0;
    int vertices = 0;
    int textureUploads = 0;
    int liveTextures = 0;
    int liveBuffers = 0;
    int matrixDepth = 0;  ///< Pushes less pops.
};

/// A test may reset these.
NullGlCounts& nullGlCounts();

}  // namespace support
