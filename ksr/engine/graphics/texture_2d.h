// An OpenGL ES texture with the quads of its sprite sheet.
//
// The shell loses the GL context on every pause, so a texture keeps its converted pixels and can
// upload them again. Positions and sizes are logical units: texels divided by the scale.
#pragma once

#include <GLES/gl.h>

#include <cstdint>
#include <vector>

#include "ksr/engine/foundation/math/vector.h"
#include "ksr/engine/foundation/objects/ns_object.h"
#include "ksr/engine/graphics/pixel_format.h"
#include "ksr/engine/graphics/quad.h"

class NSString;

using CGPoint = Vector;

struct TexParams {
    GLint minFilter = GL_LINEAR;
    GLint magFilter = GL_LINEAR;
    GLint wrapS = GL_CLAMP_TO_EDGE;
    GLint wrapT = GL_CLAMP_TO_EDGE;
};

class Texture2D : public NSObject {
public:
    static constexpr GLuint kNoName = 0x10000;
    /// The pre-cut width and height of a picture whose description gives none.
    static constexpr float kNoPreCutSize = 2147483648.0f;

    /// Null when the file cannot be read or decoded; the creator still has to release the object.
    virtual Texture2D* initWithPath(NSString* path);
    /// Grabs a rectangle of the frame buffer, in pixels. The picture is upside down.
    /// Null for an empty rectangle.
    virtual Texture2D* initFromPixels(int x, int y, int w, int h);
    void dealloc() override;

    /// Converts and keeps a picture of B, G, R, A bytes, in the default pixel format.
    void imageLoaded(const uint8_t* picture, int w, int h);

    // The caller has enabled texturing and the vertex and texture-coordinate arrays.
    virtual void drawAtPoint(CGPoint point);
    virtual void drawWOBindAtXY(float x, float y);
    virtual void drawInRect(Rectangle rect);
    virtual void drawRectAt(Rectangle rect, CGPoint point);
    virtual void drawPolygonTexelsCountMode(const float* vertices, const float* texels, int count,
                                            int mode);

    virtual void calculateForQuickDrawing();
    virtual void setQuadsCapacity(int count);
    /// An index that is no quad's is ignored.
    virtual void setQuadAt(const Rectangle* rect, int index);
    /// Maps the picture onto a polygon, from the top-left corner of its bounding box.
    virtual void setTexelsFromVerticesCount(float* texels, const float* vertices, int count);
    virtual void addToQuadOffsetsXY(float dx, float dy);
    virtual void applyTexParameters();

    bool hasQuad(int index) const { return index >= 0 && index < quadsCount; }
    void setWvga() { wvga = true; }
    void setScale(float sx, float sy);

    /// Uploads the texture first if it is suspended.
    GLuint name();
    void bind();
    bool isSuspended() const { return m_name == kNoName; }
    void suspend();
    void resume();
    static void suspendAll();
    static void resumeAll();

    /// Joins and leaves the list of all textures.
    void reg();
    void unreg();

    // The settings that the next texture made from a file takes.
    static void setAliasTexParameters();
    static void setAntiAliasTexParameters();
    static void setTexParameterstexParams(const TexParams* params);
    static TexParams texParameters();
    static void saveTexParameters();
    static void restoreTexParameters();
    static void setDefaultAlphaPixelFormat(Texture2DPixelFormat format);
    static Texture2DPixelFormat defaultAlphaPixelFormat();

    int textureWidth = 0;  ///< Texels, padded to a power of two.
    int textureHeight = 0;
    float textureWidthF = 0;
    float textureHeightF = 0;
    Texture2DPixelFormat pixelFormat = PIXEL_FORMAT_RGBA8888;
    float contentS = 0;  ///< Texture coordinates of the picture's right and bottom edges.
    float contentT = 0;
    int width = 0;
    int height = 0;
    float texelScaleX = 0;  ///< Texture coordinates per logical unit.
    float texelScaleY = 0;
    bool wvga = false;  ///< The picture is a high-resolution variant.
    float scaleX = 1;   ///< Texels per logical unit.
    float scaleY = 1;
    std::vector<uint8_t> pixels;
    TexParams texParams;

    int quadsCount = 0;
    std::vector<Quad2D> quads;        ///< Texture coordinates.
    std::vector<Vector> quadOffsets;  ///< Where each quad lay in the uncut picture.
    std::vector<Rectangle> quadRects;
    float preCutWidth = kNoPreCutSize;
    float preCutHeight = kNoPreCutSize;

    const int32_t handle = ++s_lastHandle;  ///< Stands for the texture on the Java side.

    static Texture2D* root;  ///< The oldest texture.
    static Texture2D* tail;
    Texture2D* next = nullptr;
    Texture2D* prev = nullptr;

private:
    void setPictureSize(int w, int h);
    bool loadPicture(NSString* path);
    void enterService(const TexParams& params);

    GLuint m_name = kNoName;

    static inline int32_t s_lastHandle = 0;
    static TexParams _texParams;
    static const TexParams _defaultTexParams;
    static TexParams _texParamsCopy;
    static Texture2DPixelFormat _defaultAlphaPixelFormat;
};

void drawAtPoint(Texture2D* texture, Vector point);
void drawRectAtPoint(Texture2D* texture, Rectangle rect, Vector point);
/// Draws nothing for an index that is no quad's.
void drawQuadAtPoint(Texture2D* texture, int quad, Vector point);
