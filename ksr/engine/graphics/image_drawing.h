// Draws textures and parts of them in logical screen coordinates. Nothing is drawn for a null
// texture or for a quad that the texture lacks.
#pragma once

#include "ksr/engine/foundation/math/rgba_color.h"
#include "ksr/engine/foundation/math/vector.h"
#include "ksr/engine/graphics/quad.h"

class Texture2D;

/// As a quad number.
inline constexpr int kWholeTexture = -1;

/// Empty for a quad that does not exist.
Rectangle quadRectOf(const Texture2D* texture, int quad);
/// Like `quadRectOf`, but `kWholeTexture` gives the texture's own box.
Rectangle sourceRectOf(const Texture2D* texture, int quad);
/// Zero for a quad that does not exist.
Vector quadOffsetOf(const Texture2D* texture, int quad);
Quad2D quadCoordinatesOf(const Texture2D* texture, int quad);
Quad2D getTextureCoordinates(const Texture2D* texture, float x, float y, float w, float h);

void drawImage(Texture2D* texture, float x, float y);
/// The quad's offset is not added.
void drawImageQuad(Texture2D* texture, int quad, float x, float y);
void drawImagePart(Texture2D* texture, Rectangle part, float x, float y);
/// Leaves the colour set.
void drawImageColored(Texture2D* texture, float x, float y, RGBAColor color);

/// Fills an area with copies of a quad, the last row and column cut to fit.
void drawImageTiledCool(Texture2D* texture, int quad, float x, float y, float width, float height);
/// The same, but in whole units unless the high-resolution art is in use.
void drawImageTiled(Texture2D* texture, int quad, float x, float y, float width, float height);

/// `mode` is a GL primitive.
void drawTexturedPolygon(const Vector* vertices, const Vector* texels, int count, int mode,
                         Texture2D* texture);
void drawTexturedCircle(float cx, float cy, float radius, const Vector* texels, int segments,
                        Texture2D* texture);
/// A band twice `width` wide.
void drawTexturedLine(float x1, float y1, float x2, float y2, float width, Texture2D* texture);
/// The closed outline, each edge a textured line.
void drawTexturedPolygonShape(const Vector* vertices, int count, float width, Texture2D* texture);
