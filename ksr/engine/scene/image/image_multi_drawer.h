// Draws many quads of one image in a single GL call.
#pragma once

#include <cstdint>
#include <memory>

#include "ksr/engine/graphics/quad.h"
#include "ksr/engine/scene/image/image.h"

class ImageMultiDrawer : public BaseElement {
public:
    static constexpr int kAllQuads = -1;

    void dealloc() override;
    void draw() override;

    /// Null when memory runs out.
    virtual ImageMultiDrawer* initWithImageandCapacity(Image* source, int capacity);

    // An index beyond the capacity makes the drawer grow, which clears every other slot.

    /// Adds the quad's offset to the position.
    virtual void mapTextureQuadAtXYatIndex(int quad, float left, float top, int index);
    virtual void setTextureQuadatVertexQuadatIndex(const Quad2D* textureQuad,
                                                   const Quad3D* vertexQuad, int index);

    // These draw without the element's position and transform, and stop at the capacity.
    virtual void drawNumberOfQuads(int count);
    virtual void drawNumberOfQuadsStartingFrom(int count, int start);
    virtual void drawAllQuads();

    /// Another capacity clears every slot. When memory runs out nothing changes.
    virtual void resizeCapacity(int capacity);
    virtual void initIndices();
    virtual void freeWithCheck();
    void clearQuads();

    Image* image = nullptr;
    int totalQuads = 0;
    std::unique_ptr<Quad2D[]> texCoordinates;
    std::unique_ptr<Quad3D[]> vertices;  ///< From the drawer's top-left corner.
    std::unique_ptr<uint16_t[]> indices;
    int numberOfQuadsToDraw = kAllQuads;
};
