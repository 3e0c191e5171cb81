/*
 * Draws the latest frame through fixed-function OpenGL ES: the 16-bit pixels go into a corner of
 * one square texture, and two triangles sized to the surface show that corner. glResize works out
 * the camera and the quad, and glDrawFrame hands the quad's arrays to GL, so a frame is merely
 * cleared until a resize has built the plane. Sizes and frame pointer come from the shared
 * DeviceInfo, and glInit must have made the texture in the current context before a frame is
 * drawn.
 */
#include "hollin/platform/gl/presenter.h"

#include <GLES/gl.h>

#include <algorithm>
#include <array>
#include <memory>
#include <new>

#include "hollin/platform/gl/device_info.h"

namespace {

constexpr GLfixed kFixedOne = 1 << 16;
constexpr int kVertexCount = 6;
constexpr int kVertexComponents = 2;
constexpr int kColorComponents = 4;

constexpr float kNearPlane = 300.0f;
constexpr float kFarPlane = 1000.0f;
/// Half the height of the near plane, for a vertical field of view of 45 degrees.
constexpr float kNearHalfHeight = 124.26406f;

struct Corner {
    bool right;
    bool top;
};
constexpr std::array<Corner, kVertexCount> kTwoTriangles = {
    {{false, false}, {true, false}, {false, true}, {true, false}, {true, true}, {false, true}}};

struct TexturePlane {
    std::array<GLfixed, kVertexCount * kVertexComponents> vertices{};
    /// Bound because the colour array is enabled; the texture replaces whatever it holds.
    std::array<GLubyte, kVertexCount * kColorComponents> colors{};
};

std::unique_ptr<TexturePlane> sTexturePlane;
GLuint texName = 0;
std::array<GLfloat, kVertexCount * kVertexComponents> texCoords{};
bool bIsLandscape = false;

// Clamping comes before scaling to stay inside 32 bits: 32767 * 65536 is 2147418112, which fits,
// while 32768 * 65536 would not.
GLfixed toFixed(float value) {
    return static_cast<GLfixed>(std::clamp(value, -32768.0f, 32767.0f) * kFixedOne);
}

/// The quad has the surface's size, and these distances make it about fill a surface of 480 x 320
/// or 800 x 480, turned either way. A larger one is cropped.
int cameraDistance(int width) {
    // At distance d the view reaches d * 124.264 / 300 above the centre: 390 gives about 161.5 for
    // half of 320, and 580 about 240.2 for half of 480. Each distance must stay between the near
    // and far planes.
    if (bIsLandscape) {
        return width < 700 ? 390 : 580;
    }
    return width < 400 ? 580 : 950;
}

void setProjection(const DeviceInfo& device) {
    const float aspect =
        static_cast<float>(device.viewWidth) / static_cast<float>(device.viewHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustumx(toFixed(-aspect * kNearHalfHeight), toFixed(aspect * kNearHalfHeight),
               toFixed(-kNearHalfHeight), toFixed(kNearHalfHeight), toFixed(kNearPlane),
               toFixed(kFarPlane));
    // The eye looks straight down the z axis, so its look-at is a translation and nothing more.
    glTranslatex(0, 0, -cameraDistance(device.viewWidth) * kFixedOne);
    glMatrixMode(GL_MODELVIEW);
}

void buildPlane(const DeviceInfo& device) {
    // When memory is short the plane stays null, and glDrawFrame then does no more than clear.
    sTexturePlane.reset(new (std::nothrow) TexturePlane);
    if (!sTexturePlane) {
        return;
    }
    const int halfWidth = device.quadWidth / 2;
    const int halfHeight = device.quadHeight / 2;
    // The frame fills part of the texture, so the coordinates stop at its edge: 256 of 512 texels
    // would give 0.5.
    const float s = static_cast<float>(device.uploadWidth) / kTextureSize;
    const float t = static_cast<float>(device.uploadHeight) / kTextureSize;
    size_t i = 0;
    for (const Corner corner : kTwoTriangles) {
        sTexturePlane->vertices[i] =
            toFixed(static_cast<float>(corner.right ? halfWidth : -halfWidth));
        sTexturePlane->vertices[i + 1] =
            toFixed(static_cast<float>(corner.top ? halfHeight : -halfHeight));
        texCoords[i] = corner.right ? s : 0.0f;
        // The first uploaded row lies at t = 0, so the top corners take 0; the other way round the
        // picture would be upside down.
        texCoords[i + 1] = corner.top ? 0.0f : t;
        i += kVertexComponents;
    }
}

void createTexture() {
    glGenTextures(1, &texName);
    glBindTexture(GL_TEXTURE_2D, texName);
    // Just level 0 is uploaded, while GL's default minifying filter expects mipmaps and would
    // leave the texture incomplete.
    glTexParameterx(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameterx(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameterx(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameterx(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, kTextureSize, kTextureSize, 0, GL_RGB,
                 GL_UNSIGNED_SHORT_5_6_5, getDeviceInfo()->staging.data());
}

}  // namespace

void glInit() {
    glDisable(GL_DITHER);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_FASTEST);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glTexEnvx(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glEnable(GL_TEXTURE_2D);
    glActiveTexture(GL_TEXTURE0);
    createTexture();
    glClearColorx(toFixed(0.1f), toFixed(0.2f), toFixed(0.3f), kFixedOne);
}

void glResize(int width, int height) {
    if (width < 1 || height < 1) {
        return;
    }
    DeviceInfo& device = *getDeviceInfo();
    // Set before setProjection, whose cameraDistance reads it; a square surface counts as upright.
    bIsLandscape = width > height;
    device.viewWidth = device.quadWidth = width;
    device.viewHeight = device.quadHeight = height;
    glViewport(0, 0, device.viewWidth, device.viewHeight);
    setProjection(device);
    buildPlane(device);
}

void glDrawFrame() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!sTexturePlane) {
        return;
    }
    glEnable(GL_TEXTURE_2D);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glBindTexture(GL_TEXTURE_2D, texName);
    glTexCoordPointer(kVertexComponents, GL_FLOAT, 0, texCoords.data());

    const DeviceInfo& device = *getDeviceInfo();
    // Without a frame the texture keeps what it last held, at first the staging pixels.
    if (device.frame) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, device.uploadWidth, device.uploadHeight, GL_RGB,
                        GL_UNSIGNED_SHORT_5_6_5, device.frame);
    }

    // GL stores these pointers and reads the arrays in glDrawArrays, so they must live until then.
    glVertexPointer(kVertexComponents, GL_FIXED, 0, sTexturePlane->vertices.data());
    glColorPointer(kColorComponents, GL_UNSIGNED_BYTE, 0, sTexturePlane->colors.data());
    glDisableClientState(GL_NORMAL_ARRAY);
    glDrawArrays(GL_TRIANGLES, 0, kVertexCount);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisable(GL_TEXTURE_2D);
}

void glDeinit() {
    sTexturePlane.reset();
    releaseDeviceInfo();
}
